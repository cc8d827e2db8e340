#pragma once

#include <chrono>
#include <optional>

namespace Engine {

/// Keeps the main loop to a frame rate where waiting for the display does not, and stays out of the way where it does.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the next frame may begin, given that one has been shown `now`. Lost time is never made up by hurrying.
    Clock::time_point NextFrame(Clock::time_point now, int refreshRate, std::optional<int> targetRate);

private:
    Clock::time_point m_Due;
};

} // namespace Engine
