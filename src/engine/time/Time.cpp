/*
 * Turns the measured length of a frame into clamped real time, scaled game time and a number of
 * fixed physics steps, carrying what is left to the next frame.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

void Time::SetScale(float scale) {
    constexpr float fastest = 100.0f;
    if (!(scale >= 0.0f && scale <= fastest)) {
        Fail("the time scale must lie between 0 and {}, not at {}", fastest, scale);
    }
    Get().m_Scale = scale;
}

int Time::Advance(float realSeconds) {
    ++m_Frame;
    m_RealDelta = realSeconds > 0.0f ? std::min(realSeconds, LongestFrame) : 0.0f;
    m_Delta = m_RealDelta * m_Scale;
    m_RealElapsed += m_RealDelta;
    m_Elapsed += m_Delta;
    m_Uptime += realSeconds > 0.0f ? realSeconds : 0.0f;

    m_SincePhysicsStep += m_Delta;
    // 0.05 s of game time gives 2 steps, and 0.01 s stays for the next frame.
    const int steps = static_cast<int>(m_SincePhysicsStep / PhysicsStep);
    m_SincePhysicsStep -= steps * static_cast<double>(PhysicsStep);
    return steps;
}

} // namespace Engine
