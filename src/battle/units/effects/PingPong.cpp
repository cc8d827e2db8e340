/*
 * Moves a scale value back and forth between `min` and `max` in a routine that runs from enable to
 * disable, and starts again from `min` at the next enable.
 */
#include "battle/units/effects/PingPong.h"

#include "engine/time/Scheduler.h"

#include <algorithm>

namespace {

constexpr float StepSeconds = 0.01f;

} // namespace

void PingPong::Describe(Engine::Schema<PingPong>& schema) {
    schema.Extends<Component>();
    schema.Field("min", &PingPong::min);
    schema.Field("max", &PingPong::max);
    schema.Field("step", &PingPong::step);
}

void PingPong::OnEnable() {
    Engine::Scheduler::Get().SetSlowInterval(StepSeconds);
    handler = StartRoutine(Pulse());
}

Engine::Routine PingPong::Pulse() {
    float value = min;
    bool isIncre = min < max;
    while (true) {
        value += isIncre ? step : -step;
        // Turns at either end, and the clamp below cuts the overshoot: 0.998 plus 0.005 is shown
        // as 1, and the next value is 0.995.
        if (value <= min || value >= max) {
            isIncre = !isIncre;
        }
        value = std::min(std::max(value, min), max);
        GetObject().SetLocalScale(Engine::Vec2(value));
        co_await Engine::SlowTick(StepSeconds);
    }
}
