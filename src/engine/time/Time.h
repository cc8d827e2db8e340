#pragma once

#include "engine/core/Facility.h"

#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. Game time follows the time scale; real time ignores it.
/// All of it survives a scene change.
class Time : public Facility<Time> {
public:
    /// After a stall the game slows down for a frame rather than jumping ahead.
    static constexpr float LongestFrame = 0.1f;

    /// The game time between two physics steps.
    static constexpr float PhysicsStep = 0.02f;

    /// The length of this frame in game time: 0 at time scale 0.
    static float Delta() { return Get().m_Delta; }
    static float RealDelta() { return Get().m_RealDelta; }

    /// The sum of all frames so far.
    static double Elapsed() { return Get().m_Elapsed; }
    static double RealElapsed() { return Get().m_RealElapsed; }

    /// Real time with every stall at its full length, for measuring.
    static double Uptime() { return Get().m_Uptime; }

    /// 0 before the first frame.
    static std::int64_t Frame() { return Get().m_Frame; }

    static float Scale() { return Get().m_Scale; }

    /// Takes effect with the next frame. A negative scale, or one that is no number, is an `Error`.
    static void SetScale(float scale);

    /// Begins the next frame, and answers how many physics steps fall into it.
    int Advance(float realSeconds);

private:
    float m_Scale = 1.0f;
    float m_Delta = 0.0f;
    float m_RealDelta = 0.0f;
    double m_Elapsed = 0.0;
    double m_RealElapsed = 0.0;
    double m_Uptime = 0.0;
    double m_SincePhysicsStep = 0.0;
    std::int64_t m_Frame = 0;
};

} // namespace Engine
