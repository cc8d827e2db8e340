#pragma once

#include "engine/core/Facility.h"
#include "engine/time/DateTime.h"

namespace Engine {

/// The UTC time that rules may rely on: the player cannot set it, and it never runs backwards.
/// A `Runtime` starts with a `VirtualClock`; the application provides the `DeviceClock` in its place.
class TrustedClock : public Facility<TrustedClock> {
public:
    virtual ~TrustedClock() = default;

    static DateTime UtcNow() { return Get().Read(); }

    /// For the `Runtime`: a frame has passed, paused or not.
    virtual void OnFrame(float /*realSeconds*/) {}

private:
    virtual DateTime Read() = 0;
};

/// Moves only with the real time of the frames and with `Skip`, so that every run sees the same times.
class VirtualClock final : public TrustedClock {
public:
    explicit VirtualClock(DateTime start) : m_Now(start) {}

    /// Lets time pass without frames. An `Error` for a negative span, or when another clock is in use.
    static void Skip(TimeSpan span);

    void OnFrame(float realSeconds) override;

private:
    DateTime Read() override { return m_Now; }

    DateTime m_Now;
};

} // namespace Engine
