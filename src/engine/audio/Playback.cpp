/*
 * Tracks one sounding of a clip by the real-time clock. The output only receives commands and is
 * never asked how far it is, so position and end do not depend on a device.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

#include <cmath>

namespace Engine {

Playback::Playback(const AudioClip& clip, bool loops, float volume, float sourceVolume)
    : m_Length(clip.Length()),
      m_Loops(loops),
      m_Volume(volume),
      m_Voice(AudioOutput::Get().Start(clip, volume * sourceVolume, loops)),
      m_StartedAt(Time::RealElapsed()) {}

bool Playback::IsOver() const {
    return m_IsStopped || (!m_Loops && Elapsed() >= m_Length);
}

float Playback::Position() const {
    // A loop of 2 seconds that has run for 5 stands at 1.
    return IsOver() ? 0.0f : static_cast<float>(std::fmod(Elapsed(), m_Length));
}

void Playback::Pause() {
    if (IsPlaying()) {
        m_PausedAt = Time::RealElapsed();
        AudioOutput::Get().SetPaused(m_Voice, true);
    }
}

void Playback::Resume() {
    if (m_PausedAt) {
        // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at
        // 15, it counts from 13 and goes on at 2 seconds.
        m_StartedAt += Time::RealElapsed() - *m_PausedAt;
        m_PausedAt.reset();
        AudioOutput::Get().SetPaused(m_Voice, false);
    }
}

void Playback::Stop() {
    // The device runs a little behind the frame clock, so a sound that has just ended keeps its tail.
    if (!IsOver()) {
        m_IsStopped = true;
        AudioOutput::Get().Stop(m_Voice);
    }
}

void Playback::SetSourceVolume(float sourceVolume) {
    AudioOutput::Get().SetVolume(m_Voice, m_Volume * sourceVolume);
}

double Playback::Elapsed() const {
    return m_PausedAt.value_or(Time::RealElapsed()) - m_StartedAt;
}

} // namespace Engine
