#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int refreshRate,
                                                    std::optional<int> targetRate) {
    // A display's rate comes rounded. Running a shade ahead of it leaves the last word to its own beat.
    const bool isLimited = targetRate && *targetRate > 0 && *targetRate < refreshRate;
    const std::chrono::duration<double> period(1.0 / (isLimited ? *targetRate : refreshRate + 0.5));
    m_Due = std::max(now, m_Due + std::chrono::duration_cast<Clock::duration>(period));
    return m_Due;
}

} // namespace Engine
