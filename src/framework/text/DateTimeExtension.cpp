/*
 * Turns times and spans into text for saving and display, and finds the start of a week. The
 * functions share no state, and none converts between time zones.
 */
#include "framework/text/DateTimeExtension.h"

#include "engine/text/Format.h"

namespace DateTimeExtension {

std::string ToUniversalBinaryString(Engine::DateTime dateTime) {
    // The flag can be masked out again on reading because the ticks stay below its bit.
    return std::to_string(dateTime.Ticks() | UtcFlag);
}

std::string ToTimeFormat(Engine::TimeSpan timeSpan) {
    if (timeSpan.Hours() <= 0) {
        return Engine::Format("{0:D2}:{1:D2}", timeSpan.Minutes(), timeSpan.Seconds());
    }
    return Engine::Format("{0:D2}:{1:D2}:{2:D2}", timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
}

std::string ToReadableTimeFormat(Engine::TimeSpan span) {
    const std::pair<std::string_view, int> components[] = {
        {"{0:0}d ", span.Days()}, {"{0:0}h ", span.Hours()}, {"{0:0}m ", span.Minutes()}, {"{0:0}s ", span.Seconds()}};
    std::string text;
    for (const auto& [format, count] : components) {
        // Each count is what the larger units leave over, so 90061 seconds give "1d 1h 1m 1s ".
        // The blank after the last unit stays, and a span below one second falls through to "0
        // seconds".
        if (count != 0) {
            Engine::AppendFormat(text, format, count);
        }
    }
    return text.empty() ? "0 seconds" : text;
}

std::string ToISO8601(Engine::DateTime dateTime) {
    return Engine::Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}+00:00", dateTime.Year(), dateTime.Month(),
                          dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

Engine::DateTime StartOfWeek(Engine::DateTime dateTime, Engine::DayOfWeek startOfWeek) {
    // The added 7 keeps the sum from going negative: day 0 in a week that starts on day 1 gives 6
    // % 7, so 6 days back. On the starting day itself it is 7 % 7, so none.
    const int daysBack = (7 + static_cast<int>(dateTime.DayOfWeek()) - static_cast<int>(startOfWeek)) % 7;
    return dateTime.Date() - Engine::TimeSpan::FromDays(daysBack);
}

} // namespace DateTimeExtension
