#pragma once

#include "framework/audio/AnimSoundData.h"
#include "framework/audio/players/UISoundAudioPlayer.h"
#include "framework/core/Module.h"

#include <typeindex>

namespace Core {

/// The scene's sound: a player each for music, for the game and for the interface, told apart by their classes.
///
///     GameCore::Audio().PlayAnimSound(cue);
///     GameCore::Audio().SetMute<MusicAudioPlayer>(true);
///
/// A path without a clip plays nothing and answers none, and so does any request once the scene has ended.
class AudioMgr final : public Module, public IUpdate {
public:
    /// Builds the three players. A second call stops them and builds them anew on the new sources.
    void SetDefaultAudioSource(Engine::AudioSource& backgroundMusic, Engine::AudioSource& uiSound,
                               Engine::AudioSource& sound);

    /// Null when none is registered. Use the pointer within the call.
    template <std::derived_from<AudioPlayer> T>
    T* GetAudioPlayer() const {
        return static_cast<T*>(FindPlayer(typeid(T)));
    }

    /// Does nothing when a `T` is registered already.
    template <std::derived_from<AudioPlayer> T>
    void AddAudiPlayer(std::unique_ptr<T> player) {
        if (player && !GetAudioPlayer<T>()) {
            m_AudioPlayers.push_back({typeid(T), std::move(player)});
        }
    }

    // One player

    template <class T>
    Engine::Ref<AudioTween> PlayOneShot(std::string_view assetName) {
        const Engine::AudioClip* clip = FindClip(assetName);
        return clip ? Ask<T>(&AudioPlayer::PlayOneShot, *clip) : nullptr;
    }

    template <class T>
    Engine::Ref<AudioTween> Play(std::string_view assetName, bool loop) {
        const Engine::AudioClip* clip = FindClip(assetName);
        return clip ? Ask<T>(&AudioPlayer::Play, *clip, loop) : nullptr;
    }

    template <class T>
    void Pause() {
        Ask<T>(&AudioPlayer::Pause);
    }

    template <class T>
    void Resume() {
        Ask<T>(&AudioPlayer::Resume);
    }

    template <class T>
    void Stop() {
        Ask<T>(&AudioPlayer::Stop);
    }

    template <class T>
    void SetMute(bool mute) {
        Ask<T>(&AudioPlayer::SetMute, mute);
    }

    template <class T>
    void SetVolume(float volume) {
        Ask<T>(&AudioPlayer::SetVolume, volume);
    }

    // The interface's sounds, one by one

    Engine::Ref<AudioTween> UISoundPlay(std::string_view assetName, bool loop = false);
    void UISoundPause(Engine::Ref<AudioTween> tween);
    void UISoundResume(Engine::Ref<AudioTween> tween);
    void UISoundStop(Engine::Ref<AudioTween> tween);
    void UISoundStopAll();

    // Cues of the sound table. Each plays one of its clips, by its chance.

    /// As a one-shot of the game's sounds.
    void PlayAnimSound(const AnimSoundData& cue);

    /// As the music, looping.
    void PlayBGSound(const AnimSoundData& cue);

    // All players. The getters answer what was last set here.

    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);

    void OnUpdate() override;
    void OnClose() override;

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<AudioPlayer> player;
    };

    /// Runs the operation on the registered `T`, if there is one.
    template <class T, class Result, class Player, class... Params>
    Result Ask(Result (Player::*operation)(Params...), std::type_identity_t<Params>... arguments) {
        T* player = GetAudioPlayer<T>();
        return player ? (player->*operation)(arguments...) : Result();
    }

    template <class T>
    void Replace(Engine::AudioSource& source);

    AudioPlayer* FindPlayer(std::type_index type) const;
    static const Engine::AudioClip* FindClip(std::string_view assetName);

    std::vector<Entry> m_AudioPlayers;
    bool m_Mute = false;
    float m_Volume = 1.0f;
};

} // namespace Core
