#pragma once

#include "engine/time/TrustedClock.h"

#include <functional>
#include <string>

namespace Engine {

class StoreFile;

/// What the `DeviceClock` asks the machine.
struct ClockSources {
    static ClockSources OfThisMachine();

    std::function<DateTime()> systemTime;

    /// Counts sleep too, and cannot be set.
    std::function<TimeSpan()> sinceBoot;

    /// Differs from boot to boot; empty when the machine does not tell.
    std::string bootId;
};

/// Believes the system time once for each boot, and not if it lies before a time already told. From there the time
/// since boot carries it, also across restarts of the game. It keeps its notes in the `StoreFile`, which it opens.
class DeviceClock final : public TrustedClock {
public:
    explicit DeviceClock(ClockSources sources = ClockSources::OfThisMachine());
    ~DeviceClock() override;

private:
    DateTime Read() override;
    DateTime FindBootTime() const;
    void NoteCeiling(DateTime ceiling);

    StoreFile& m_File;
    ClockSources m_Sources;
    DateTime m_BootTime;
    /// No time beyond this has been told.
    DateTime m_Ceiling;
};

} // namespace Engine
