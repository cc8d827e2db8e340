#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioTween.h"

namespace Core {

/// Plays one kind of sound on an audio source, and remembers from run to run whether that kind is switched off.
/// A handle's callback runs when the player is in its new state, so it may play or stop whatever it likes.
class AudioPlayer {
public:
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    virtual ~AudioPlayer() = default;

    bool Mute() const { return m_Mute; }
    virtual void SetMute(bool mute);

    /// The source's own.
    float Volume() const { return m_AudioSource->Volume(); }

    /// A factor on the volume that the source came with.
    virtual void SetVolume(float volume);

    bool IsPlaying() const { return m_AudioSource->IsPlaying(); }
    bool IsPause() const { return m_IsPause; }
    bool IsLoop() const { return m_AudioSource->Loops(); }

    /// Once, over whatever is playing. Its handle reports nothing and lasts until the next one-shot.
    Engine::Ref<AudioTween> PlayOneShot(const Engine::AudioClip& clip);

    /// In place of the current clip, whose handle ends without a callback.
    virtual Engine::Ref<AudioTween> Play(const Engine::AudioClip& clip, bool loop);

    virtual void Pause();
    virtual void Resume();
    virtual void Stop();

    /// Every frame: completes a clip that has ended.
    virtual void Update();

    virtual void Close() { Stop(); }

protected:
    /// `name` is part of the key under which the mute switch is stored.
    AudioPlayer(Engine::AudioSource& audioSource, std::string_view name);

    Engine::AudioSource& Source() const { return *m_AudioSource; }
    Engine::Ref<AudioTween> CurrentTween() const { return m_AudioTween.get(); }
    void StoreMute() const;

private:
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    std::string m_MuteKey;
    float m_Volume;
    bool m_Mute;
    bool m_IsPause = false;
    std::unique_ptr<AudioTween> m_AudioTween;
    std::unique_ptr<AudioTween> m_OneShotTween;
};

class MusicAudioPlayer final : public AudioPlayer {
public:
    explicit MusicAudioPlayer(Engine::AudioSource& audioSource) : AudioPlayer(audioSource, "MusicAudioPlayer") {}
};

/// The sounds of the game.
class SoundAudioPlayer final : public AudioPlayer {
public:
    explicit SoundAudioPlayer(Engine::AudioSource& audioSource) : AudioPlayer(audioSource, "SoundAudioPlayer") {}

    /// Lets a clip that is still playing finish, and answers its handle instead.
    Engine::Ref<AudioTween> Play(const Engine::AudioClip& clip, bool loop) override;

    /// For a video, whose sound then obeys this player's switch.
    Engine::AudioSource& GetAudioSource() const { return Source(); }
};

} // namespace Core
