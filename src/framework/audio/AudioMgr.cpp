/*
 * Routes sound requests to one player per class. A request looks up its clip by path, then its
 * player by type, and yields an empty result when either is absent. Mute and volume set for all
 * are stored here and handed to the players registered at that moment. OnUpdate drives the players
 * each time it runs, and OnClose ends them.
 */
#include "framework/audio/AudioMgr.h"

#include "engine/assets/Assets.h"

#include <algorithm>

namespace Core {

// The order matters: the old player is closed while it can still be found, and it has to be erased
// before the new one is added, because AddAudiPlayer ignores a type that is already registered.
template <class T>
void AudioMgr::Replace(Engine::AudioSource& source) {
    Ask<T>(&AudioPlayer::Close);
    std::erase_if(m_AudioPlayers, [](const Entry& entry) { return entry.type == typeid(T); });
    AddAudiPlayer(std::make_unique<T>(source));
}

void AudioMgr::SetDefaultAudioSource(Engine::AudioSource& backgroundMusic, Engine::AudioSource& uiSound,
                                     Engine::AudioSource& sound) {
    Replace<MusicAudioPlayer>(backgroundMusic);
    Replace<SoundAudioPlayer>(sound);
    Replace<UISoundAudioPlayer>(uiSound);
}

Engine::Ref<AudioTween> AudioMgr::UISoundPlay(std::string_view assetName, bool loop) {
    return Play<UISoundAudioPlayer>(assetName, loop);
}

void AudioMgr::UISoundPause(Engine::Ref<AudioTween> tween) {
    Ask<UISoundAudioPlayer>(&UISoundAudioPlayer::Pasue, tween);
}

void AudioMgr::UISoundResume(Engine::Ref<AudioTween> tween) {
    if (auto* player = GetAudioPlayer<UISoundAudioPlayer>()) {
        player->Resume(tween);
    }
}

void AudioMgr::UISoundStop(Engine::Ref<AudioTween> tween) {
    if (auto* player = GetAudioPlayer<UISoundAudioPlayer>()) {
        player->Stop(tween);
    }
}

void AudioMgr::UISoundStopAll() {
    Ask<UISoundAudioPlayer>(&UISoundAudioPlayer::StopAll);
}

void AudioMgr::PlayAnimSound(const AnimSoundData& cue) {
    // A cue with rate 0.25 is dropped on a draw of 0.6 and plays on one of 0.1.
    if (const std::optional<std::string_view> path = DrawClip(cue.paths, cue.rate)) {
        PlayOneShot<SoundAudioPlayer>(*path);
    }
}

void AudioMgr::PlayBGSound(const AnimSoundData& cue) {
    if (const std::optional<std::string_view> path = DrawClip(cue.paths, cue.rate)) {
        Play<MusicAudioPlayer>(*path, true);
    }
}

void AudioMgr::SetMute(bool mute) {
    m_Mute = mute;
    for (const Entry& entry : m_AudioPlayers) {
        entry.player->SetMute(mute);
    }
}

void AudioMgr::SetVolume(float volume) {
    m_Volume = volume;
    for (const Entry& entry : m_AudioPlayers) {
        entry.player->SetVolume(volume);
    }
}

void AudioMgr::OnUpdate() {
    // By index, since a completion callback may register another player.
    for (std::size_t index = 0; index < m_AudioPlayers.size(); ++index) {
        // The size is read anew each round, so a player added by a callback is updated in the same
        // pass.
        m_AudioPlayers[index].player->Update();
    }
}

void AudioMgr::OnClose() {
    // The players are forgotten first, so that no stop callback can start another sound.
    for (const Entry& entry : std::exchange(m_AudioPlayers, {})) {
        entry.player->Close();
    }
}

AudioPlayer* AudioMgr::FindPlayer(std::type_index type) const {
    // Matches the exact class under which a player was added; a base class does not find it.
    const auto entry = std::ranges::find(m_AudioPlayers, type, &Entry::type);
    return entry == m_AudioPlayers.end() ? nullptr : entry->player.get();
}

const Engine::AudioClip* AudioMgr::FindClip(std::string_view assetName) {
    return Engine::Assets::Get().Find<Engine::AudioClip>(assetName);
}

} // namespace Core
