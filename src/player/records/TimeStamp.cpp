#include "player/records/TimeStamp.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/time/TrustedClock.h"
#include "framework/text/DateTimeExtension.h"
#include "framework/text/StringExtension.h"

using Engine::TrustedClock;

namespace {

/// Far more than a clock's error or a shorter row of a later table. A stamp beyond it was edited or broken, and one
/// near the calendar's end would leave it as soon as a period is added.
constexpr Engine::TimeSpan FarthestAhead(365 * Engine::TimeSpan::TicksPerDay);

} // namespace

TimeStamp TimeStamp::Now() {
    return TimeStamp(TrustedClock::UtcNow());
}

TimeStamp TimeStamp::In(double seconds) {
    return TimeStamp(TrustedClock::UtcNow() + Engine::TimeSpan::FromSeconds(seconds));
}

TimeStamp TimeStamp::FromSave(const Engine::Json& json) {
    TimeStamp stamp(json.AsText());
    if (stamp.IsEmpty()) {
        return stamp;
    }
    const std::optional<Engine::DateTime> time = StringExtension::ReadBinaryUniversalDateTime(stamp.m_Text);
    // Without adding to a time, which near the calendar's end could leave it.
    if (time && *time - TrustedClock::UtcNow() <= FarthestAhead) {
        return stamp;
    }
    if (time) {
        Engine::Log::Warning("{}: the time {}, {}, lies more than a year ahead; it counts as now", json.Place(),
                             Engine::Quote(stamp.m_Text), time->ToIso8601());
    } else {
        Engine::Log::Warning("{}: {} is no time; it counts as now", json.Place(), Engine::Quote(stamp.m_Text));
    }
    return Now();
}

TimeStamp::TimeStamp(Engine::DateTime time) : m_Text(DateTimeExtension::ToUniversalBinaryString(time)) {}

Engine::DateTime TimeStamp::Read() {
    if (IsEmpty()) {
        *this = Now();
    }
    return StringExtension::ToBinaryUniversalDateTime(m_Text);
}

Engine::TimeSpan TimeStamp::Elapsed() {
    // The stamp is read first, so that one which reads as now is never still ahead.
    const Engine::DateTime then = Read();
    return TrustedClock::UtcNow() - then;
}

void TimeStamp::Shift(Engine::TimeSpan span) {
    *this = TimeStamp(Read() + span);
}
