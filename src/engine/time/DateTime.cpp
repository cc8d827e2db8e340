/*
 * Does calendar arithmetic on plain tick counts and converts them to and from fields, ISO 8601
 * text and the machine's clock and time zone. The chrono calendar comes in only where a day count
 * has to become a date or the reverse; the time of day is integer arithmetic. The constructor and
 * the parser share one check of the fields, but the first fails with an error where the second
 * answers none. Zone shifts are clamped to the calendar, while adding a span that leads outside it
 * fails.
 */
#include "engine/time/DateTime.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// The first day lies 719,162 days before 1970, so its count is negative, and turning the sign
// gives the ticks from there to the Unix epoch.
constexpr std::int64_t UnixEpochTicks = -FirstDay.time_since_epoch().count() * TimeSpan::TicksPerDay;

struct Fields {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool IsWithin(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

std::optional<std::int64_t> TicksOf(const Fields& at) {
    if (!IsWithin(at.year, 1, 9999) || !IsWithin(at.month, 1, 12) || !IsWithin(at.day, 1, 31) ||
        !IsWithin(at.hour, 0, 23) || !IsWithin(at.minute, 0, 59) || !IsWithin(at.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(at.year) / at.month / at.day;
    // The ranges above let 30 February through; this check knows the length of each month.
    if (!date.ok()) {
        return std::nullopt;
    }
    return (chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay + at.hour * TimeSpan::TicksPerHour +
           at.minute * TimeSpan::TicksPerMinute + at.second * TimeSpan::TicksPerSecond;
}

chrono::sys_days DayOf(DateTime time) {
    return FirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

/// Each step takes its piece off the front of the text and answers whether it was there.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : m_Rest(text) {}

    bool AtEnd() const { return m_Rest.empty(); }

    bool Date(Fields& at) {
        return Digits(4, at.year) && Take('-') && Digits(2, at.month) && Take('-') && Digits(2, at.day);
    }

    bool Time(Fields& at) {
        return Take('T') && Digits(2, at.hour) && Take(':') && Digits(2, at.minute) && Take(':') &&
               Digits(2, at.second);
    }

    bool OptionalFraction(std::int64_t& ticks) {
        if (!Take('.')) {
            return true;
        }
        const std::size_t before = m_Rest.size();
        int digit = 0;
        // The first digit is worth 1,000,000 ticks and the seventh 1, so ".25" gives 2,000,000 +
        // 500,000. From the eighth on the worth is 0: such digits are read but add nothing.
        for (std::int64_t worth = TimeSpan::TicksPerSecond / 10; Digits(1, digit); worth /= 10) {
            ticks += digit * worth;
        }
        // A point without a digit behind it is refused.
        return m_Rest.size() < before;
    }

    bool OptionalZone(std::int64_t& offsetTicks) {
        if (AtEnd() || Take('Z')) {
            return true;
        }
        const bool isBehind = Take('-');
        int hours = 0;
        int minutes = 0;
        if (!(isBehind || Take('+')) || !Digits(2, hours) || !Take(':') || !Digits(2, minutes)) {
            return false;
        }
        // Positive when the written time is ahead of UTC, so the parser subtracts it: 12:00 at
        // +07:00 is 05:00 UTC.
        offsetTicks = (isBehind ? -1 : 1) * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
        return hours < 24 && minutes < 60;
    }

private:
    bool Take(char letter) {
        const bool isThere = m_Rest.starts_with(letter);
        m_Rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    // A failure can leave earlier digits already taken, so a caller cannot go back and try another
    // form on the same reader.
    bool Digits(int count, int& value) {
        for (value = 0; count > 0; --count) {
            if (AtEnd() || !IsWithin(m_Rest.front(), '0', '9')) {
                return false;
            }
            value = value * 10 + (m_Rest.front() - '0');
            m_Rest.remove_prefix(1);
        }
        return true;
    }

    std::string_view m_Rest;
};

} // namespace

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    // Put as a negation so that NaN fails too. 2^63 is the first double past the 64-bit range,
    // where the cast below would be undefined.
    if (!(std::abs(ticks) < 0x1p63)) {
        Fail("a time span of {} seconds is out of range", ticks / TicksPerSecond);
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &sum)) {
        Fail("the sum of {} and {} days is out of range", Days(), other.Days());
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &difference)) {
        Fail("the difference of {} and {} days is out of range", Days(), other.Days());
    }
    return TimeSpan(difference);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<std::int64_t> ticks = TicksOf({year, month, day, hour, minute, second});
    if (!ticks) {
        Fail("{:04}-{:02}-{:02} {:02}:{:02}:{:02} is not in the calendar", year, month, day, hour, minute, second);
    }
    m_Ticks = *ticks;
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
    return ticks >= 0 && ticks <= MaxTicks ? std::optional(DateTime(ticks)) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    IsoReader reader(text);
    Fields at;
    std::int64_t fraction = 0;
    std::int64_t offset = 0;
    const bool isRead = reader.Date(at) && (reader.AtEnd() || (reader.Time(at) && reader.OptionalFraction(fraction) &&
                                                               reader.OptionalZone(offset) && reader.AtEnd()));
    const std::optional<std::int64_t> ticks = isRead ? TicksOf(at) : std::nullopt;
    // The offset can push a valid date over the edge, as in "0001-01-01T00:00:00+07:00", so the
    // sum has its range checked once more.
    return ticks ? FromTicks(*ticks + fraction - offset) : std::nullopt;
}

DateTime DateTime::SystemNow() {
    using TickCount = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return DateTime(UnixEpochTicks + chrono::floor<TickCount>(chrono::system_clock::now().time_since_epoch()).count());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

DayOfWeek DateTime::DayOfWeek() const {
    // The cast relies on the enum counting from Sunday as 0, as `c_encoding` does.
    return static_cast<Engine::DayOfWeek>(chrono::weekday(DayOf(*this)).c_encoding());
}

TimeSpan DateTime::LocalOffset() const {
    const std::time_t seconds = (m_Ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    std::tm local{};
    // `tm_gmtoff` counts seconds east of UTC. A moment that cannot be converted is treated as
    // having no offset.
    return TimeSpan(localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0);
}

DateTime DateTime::UtcToLocal() const {
    return ShiftedWithinCalendar(LocalOffset());
}

DateTime DateTime::LocalToUtc() const {
    // The offset belongs to the UTC moment, which a first guess finds closely enough to cross a change of summer time.
    const DateTime guess = ShiftedWithinCalendar(-LocalOffset());
    // Say the offset changes from +1 to +2 hours at 01:00 UTC. Local 01:30 of that day, first
    // taken for UTC, gives +2; the guess is then 23:30 UTC of the day before, where +1 holds, and
    // the result is 00:30 UTC.
    return ShiftedWithinCalendar(-guess.LocalOffset());
}

std::string DateTime::ToIso8601() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const std::int64_t fraction = m_Ticks % TimeSpan::TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // The fraction is not zero, so a digit stops the search before the point: 2,500,000 is
        // written ".2500000" and becomes ".25".
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text + 'Z';
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Compares against the room left on either side before adding, so a huge span cannot overflow
    // the sum.
    if (span.Ticks() < -m_Ticks || span.Ticks() > MaxTicks - m_Ticks) {
        Fail("{} moved by {} days is not in the calendar", ToIso8601(), span.TotalDays());
    }
    return DateTime(m_Ticks + span.Ticks());
}

// The sum is not checked for overflow, so this suits only small spans such as zone offsets.
DateTime DateTime::ShiftedWithinCalendar(TimeSpan offset) const {
    return DateTime(std::clamp<std::int64_t>(m_Ticks + offset.Ticks(), 0, MaxTicks));
}

} // namespace Engine
