#pragma once

#include "engine/time/Routine.h"

/// Counts from one number to another in ten equal steps, of which the first shows at once.
inline Engine::Routine CountInSteps(double from, double to, float duration, std::function<void(double)> show) {
    constexpr int Steps = 10;
    for (int step = 1; step < Steps; ++step) {
        show(from + (to - from) * step / Steps);
        co_await Engine::RealSeconds(duration / Steps);
    }
    show(to);
}
