#include "player/records/TimeStamp.h"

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

} // namespace TimeStamp
