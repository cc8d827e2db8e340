#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/core/Lifetime.h"

#include <optional>

namespace Engine {

/// One run through a clip, owned by its `AudioSource`. It goes by the frame clock's real time, whatever the output
/// does.
class Playback final : public Tracked {
public:
    /// Starts at once, at `volume` times `sourceVolume`.
    Playback(const AudioClip& clip, bool loops, float volume, float sourceVolume);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    /// Neither paused nor over.
    bool IsPlaying() const { return !m_PausedAt && !IsOver(); }

    /// Stopped, or played to its end.
    bool IsOver() const;

    /// Seconds into the clip; 0 once it is over.
    float Position() const;

    void Pause();
    void Resume();
    void Stop();

private:
    friend class AudioSource;

    void SetSourceVolume(float sourceVolume);
    double Elapsed() const;

    float m_Length;
    bool m_Loops;
    float m_Volume;
    Voice m_Voice;
    double m_StartedAt;
    std::optional<double> m_PausedAt;
    bool m_IsStopped = false;
};

} // namespace Engine
