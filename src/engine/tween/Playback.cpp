/*
 * Turns elapsed time into a loop and an eased progress. Step adds the frame's delta and enters
 * Run, which calls Seek and, at the end, the completion action; Complete enters the same Run but
 * heads straight for the end. A nested playback takes neither way: its timeline calls Seek and the
 * action itself.
 */
#include "engine/tween/Playback.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine::Detail {

Playback::Playback(TweenOwner owner, double length)
    : m_Owner(owner), m_Length(length), m_CreationFrame(Time::Frame()) {}

bool Playback::IsActive() const {
    return !m_IsOver && m_Owner.lifetime.IsAlive() && settings.lifetime.IsAlive() &&
           (!m_Sequence || m_Sequence->IsActive());
}

void Playback::Step() {
    if (!IsNested() && IsActive() && !settings.isPaused && m_CreationFrame != Time::Frame()) {
        m_Elapsed += settings.isRealTime ? Time::RealDelta() : Time::Delta();
        Run();
    }
}

void Playback::Complete() {
    m_IsRushed = true;
    // Asked from its own setter or callback, the run in progress sees to it.
    if (!IsNested() && !m_IsRunning) {
        Run();
    }
}

void Playback::Run() {
    m_IsRunning = true;
    try {
        // Both halves can run: if a setter calls Complete during Seek, the flag is set by the time
        // the second half tests it, and the jump to the end happens in this same run.
        const bool isAtEnd = (!m_IsRushed && Seek(m_Elapsed)) || (m_IsRushed && IsActive() && SeekEnd());
        if (isAtEnd && IsActive()) {
            // Killed first, so that the action finds the tween inactive and cannot complete it
            // again.
            Kill();
            settings.onComplete();
        }
    } catch (const std::exception& exception) {
        Kill();
        Log::Exception(exception, Place());
    }
    m_IsRunning = false;
}

bool Playback::SeekEnd() {
    settings.loops = std::max(settings.loops, 1);
    // Begin may set the length, so it must run before TotalLength is read.
    BeginOnce();
    return Seek(TotalLength());
}

bool Playback::Seek(double time) {
    if (!m_HasBegun && time + Tolerance < settings.delay) {
        return false;
    }
    BeginOnce();

    const bool isAtEnd = settings.loops != Tween::Endless && time + Tolerance >= TotalLength();
    std::int64_t loop = std::max(settings.loops - 1, 0);
    double progress = 1.0;
    if (!isAtEnd && m_Length > 0.0) {
        // With delay 0.2, length 0.5 and time 0.8 this is 1.2: loop 1 at progress 0.2, which Yoyo
        // shows as 0.8.
        const double loopsRun = std::max(time - settings.delay, 0.0) / m_Length;
        loop = Truncate<std::int64_t>(loopsRun);
        progress = loopsRun - static_cast<double>(loop);
    }

    if (const std::int64_t previous = std::exchange(m_Loop, loop); loop > previous) {
        PassLoops(previous, loop - previous);
    }
    if (IsActive()) {
        const bool isBackwards = settings.loopKind == Loop::Yoyo && loop % 2 == 1;
        Show(Eased(settings.ease, static_cast<float>(isBackwards ? 1.0 - progress : progress)));
    }
    return isAtEnd;
}

void Playback::BeginOnce() {
    if (!std::exchange(m_HasBegun, true)) {
        Begin();
    }
}

std::string Playback::Place() const {
    return m_Owner.object ? m_Owner.object->Path() : "a tween";
}

} // namespace Engine::Detail
