#include "player/records/TimeStamp.h"

#include "engine/core/Log.h"
#include "engine/time/TrustedClock.h"
#include "framework/text/DateTimeExtension.h"
#include "framework/text/StringExtension.h"

namespace TimeStamp {

using DateTimeExtension::ToUniversalBinaryString;
using Engine::TrustedClock;

std::string Now() {
    return ToUniversalBinaryString(TrustedClock::UtcNow());
}

std::string In(double seconds) {
    return ToUniversalBinaryString(TrustedClock::UtcNow() + Engine::TimeSpan::FromSeconds(seconds));
}

Engine::DateTime Read(std::string& stamp) {
    if (stamp.empty()) {
        stamp = Now();
    }
    return StringExtension::ToBinaryUniversalDateTime(stamp);
}

Engine::TimeSpan Elapsed(std::string& stamp) {
    // The stamp is read first, so that one which reads as now is never still ahead.
    const Engine::DateTime then = Read(stamp);
    return TrustedClock::UtcNow() - then;
}

void Shift(std::string& stamp, Engine::TimeSpan span) {
    stamp = ToUniversalBinaryString(Read(stamp) + span);
}

void Check(std::string& stamp, std::string_view name, Engine::TimeSpan lead) {
    if (stamp.empty()) {
        return;
    }
    const std::optional<Engine::DateTime> time = StringExtension::ReadBinaryUniversalDateTime(stamp);
    // Without adding to a time, which near the calendar's end could leave it.
    if (time && *time - TrustedClock::UtcNow() <= lead) {
        return;
    }
    if (time) {
        Engine::Log::Warning(R"(The save's {} is "{}", {}, which is later than the game sets it; it counts as now)",
                             name, stamp, time->ToIso8601());
    } else {
        Engine::Log::Warning(R"(The save's {} is "{}", which is no time; it counts as now)", name, stamp);
    }
    stamp = Now();
}

} // namespace TimeStamp
