#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip of its own and any number of one-shots over it, in real time and at no place in the world.
/// It plays only while active and enabled. Muted, or without a device, it behaves just the same but is not heard.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    // Its own clip. None of this concerns the one-shots.

    const AudioClip* Clip() const { return m_Clip; }

    /// Another clip, or none, stops the present one.
    void SetClip(const AudioClip* clip);

    /// A change takes effect with the next `Play`.
    bool Loops() const { return m_Loops; }
    void SetLoops(bool loops) { m_Loops = loops; }

    /// From the beginning. Without a clip it does nothing.
    void Play();
    void Pause();

    /// Goes on after a `Pause`, and does nothing otherwise.
    void Resume();
    void Stop();

    /// False while paused.
    bool IsPlaying() const { return m_Current && m_Current->IsPlaying(); }

    /// Seconds into the clip.
    float Position() const { return m_Current ? m_Current->Position() : 0.0f; }

    // All of its sounds

    /// Plays a clip once over whatever is playing, at `volume` times the source's. The answer may be ignored.
    Ref<Playback> PlayOneShot(const AudioClip& clip, float volume = 1.0f);

    /// Held between 0 and 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    bool IsMuted() const { return m_IsMuted; }
    void SetMuted(bool muted);

private:
    void OnValidate() const override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Playback> Begin(const AudioClip& clip, bool loops, float volume);
    void ApplyVolume();
    float HeardVolume() const { return m_IsMuted ? 0.0f : m_Volume; }

    const AudioClip* m_Clip = nullptr;
    bool m_Loops = false;
    /// Plays when it is created, and whenever it comes back from a pool or is otherwise enabled again.
    bool m_PlaysOnEnable = false;
    bool m_IsMuted = false;
    float m_Volume = 1.0f;
    std::vector<std::unique_ptr<Playback>> m_Playbacks;
    Ref<Playback> m_Current;
};

} // namespace Engine
