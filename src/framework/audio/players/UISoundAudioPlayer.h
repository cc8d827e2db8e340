#pragma once

#include "framework/audio/players/AudioPlayer.h"

#include <deque>
#include <vector>

namespace Core {

/// The sounds of the interface. Each has a source of its own, so that they overlap and are controlled one by one; the
/// sources are reused. A handle that is none or another player's is ignored.
class UISoundAudioPlayer final : public AudioPlayer {
public:
    explicit UISoundAudioPlayer(Engine::AudioSource& audioSource);

    /// Both reach the sounds that are already playing.
    void SetMute(bool mute) override;
    void SetVolume(float volume) override;

    Engine::Ref<AudioTween> Play(const Engine::AudioClip& clip, bool loop) override;

    void Pasue(Engine::Ref<AudioTween> tween);
    void Resume(Engine::Ref<AudioTween> tween);
    void Stop(Engine::Ref<AudioTween> tween);
    void StopAll();

    /// There is no one current sound for these to act on.
    void Pause() override {}
    void Resume() override {}
    void Stop() override {}

    /// Completes at most one sound a frame, the oldest that has ended.
    void Update() override;

    void Close() override { StopAll(); }

private:
    struct Sound {
        bool HasEnded() const { return source && !source->Loops() && !source->IsPlaying() && !isPaused; }

        std::unique_ptr<AudioTween> tween;
        Engine::Ref<Engine::AudioSource> source;
        bool isPaused = false;
    };

    using Sounds = std::vector<Sound>;

    Engine::AudioSource& TakeSource();
    Sounds::iterator Find(Engine::Ref<AudioTween> tween);

    /// Frees the sound's source, and then tells its handle.
    void Retire(Sounds::iterator sound, void (AudioTween::*notify)() const);

    std::deque<Engine::Ref<Engine::AudioSource>> m_UiSoundQueue;
    /// The oldest first.
    Sounds m_UiSoundActiveSource;
};

} // namespace Core
