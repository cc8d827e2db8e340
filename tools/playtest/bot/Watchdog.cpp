/*
 * Compares wave, wood and enemy health with the last check and keeps two start frames, one for the
 * last change and one for the wave. It has to be called regularly, as it sees only what differs
 * between calls.
 */
#include "playtest/bot/Watchdog.h"

#include "engine/time/Time.h"
#include "playtest/bot/Battle.h"
#include "playtest/bot/Sight.h"

namespace Playtest {
namespace {

constexpr std::int64_t Minute = std::int64_t{60} * Driver::FramesPerSecond;

[[noreturn]] void GiveUp(std::string_view reason) {
    Engine::Fail("the bot is stuck at wave {}: {}; time scale {}, {}", Battle::Wave(), reason, Engine::Time::Scale(),
                 DescribeScreen());
}

} // namespace

void Watchdog::Check() {
    const auto frame = static_cast<std::int64_t>(Engine::Time::Frame());
    const Progress now{Battle::Wave(), Battle::Wood(), Battle::MeasureThreat().health};
    if (!m_Last || m_Last->wave != now.wave) {
        m_WaveBegin = frame;
    }
    // The first check compares with an empty value, which counts as a change and starts the count.
    if (std::exchange(m_Last, now) != now) {
        m_LastChange = frame;
    }
    if (frame - m_LastChange > Minute) {
        GiveUp("nothing has changed for a minute");
    }
    if (frame - m_WaveBegin > 10 * Minute) {
        GiveUp("it has lasted for ten minutes");
    }
}

} // namespace Playtest
