/*
 * Lets sounds overlap by giving each a source of its own, held with its handle in the active list
 * until the sound is stopped or ends. Play takes an idle source from the queue, or clones the base
 * player's when there is none. Stop, StopAll and Update all end a sound through Retire, which
 * queues its source again.
 */
#include "framework/audio/players/UISoundAudioPlayer.h"

#include "framework/objects/ComponentExtensions.h"

#include <algorithm>

namespace Core {

// The base constructor has already read the switch. Writing it back puts the key into the
// preferences even on a first run.
UISoundAudioPlayer::UISoundAudioPlayer(Engine::AudioSource& audioSource)
    : AudioPlayer(audioSource, "UISoundAudioPlayer") {
    StoreMute();
}

void UISoundAudioPlayer::SetMute(bool mute) {
    // Unlike the other players, this one stores its switch even when it has not changed.
    if (mute == Mute()) {
        StoreMute();
    }
    AudioPlayer::SetMute(mute);
    for (const Sound& sound : m_UiSoundActiveSource) {
        sound.source->SetMuted(mute);
    }
}

void UISoundAudioPlayer::SetVolume(float volume) {
    // Has to come first: it sets the volume that Volume() then reads back for the active sounds.
    AudioPlayer::SetVolume(volume);
    for (const Sound& sound : m_UiSoundActiveSource) {
        sound.source->SetVolume(Volume());
    }
}

Engine::Ref<AudioTween> UISoundAudioPlayer::Play(const Engine::AudioClip& clip, bool loop) {
    Engine::AudioSource& source = TakeSource();
    // SetMute and SetVolume reach only the active list, so a source from the queue may have missed
    // changes and needs both again.
    source.SetMuted(Mute());
    source.SetVolume(Volume());
    source.SetClip(&clip);
    source.SetLoops(loop);
    source.Play();
    m_UiSoundActiveSource.push_back({AudioTween::Get(clip.Name()), source});
    return *m_UiSoundActiveSource.back().tween;
}

void UISoundAudioPlayer::Pasue(Engine::Ref<AudioTween> tween) {
    const auto sound = Find(tween);
    if (sound != m_UiSoundActiveSource.end() && sound->source->IsPlaying()) {
        sound->source->Pause();
        // Keeps HasEnded false while the source is silent; otherwise the next Update would
        // complete the paused sound.
        sound->isPaused = true;
        tween->Pause();
    }
}

void UISoundAudioPlayer::Resume(Engine::Ref<AudioTween> tween) {
    const auto sound = Find(tween);
    if (sound != m_UiSoundActiveSource.end() && !sound->source->IsPlaying()) {
        sound->source->Resume();
        sound->isPaused = false;
        tween->Resume();
    }
}

void UISoundAudioPlayer::Stop(Engine::Ref<AudioTween> tween) {
    if (const auto sound = Find(tween); sound != m_UiSoundActiveSource.end()) {
        Retire(sound, &AudioTween::Stop);
    }
}

void UISoundAudioPlayer::StopAll() {
    // Starts from the front each round, because a callback may play or stop sounds and so
    // invalidate any iterator kept across Retire.
    while (!m_UiSoundActiveSource.empty()) {
        Retire(m_UiSoundActiveSource.begin(), &AudioTween::Stop);
    }
}

void UISoundAudioPlayer::Update() {
    // When two sounds end in the same frame, the second is completed by the next Update.
    const auto sound = std::ranges::find_if(m_UiSoundActiveSource, &Sound::HasEnded);
    if (sound != m_UiSoundActiveSource.end()) {
        Retire(sound, &AudioTween::Complete);
    }
}

Engine::AudioSource& UISoundAudioPlayer::TakeSource() {
    if (m_UiSoundQueue.empty()) {
        return ComponentExtensions::Clone(Source());
    }
    Engine::AudioSource& source = *m_UiSoundQueue.front();
    m_UiSoundQueue.pop_front();
    return source;
}

UISoundAudioPlayer::Sounds::iterator UISoundAudioPlayer::Find(Engine::Ref<AudioTween> tween) {
    return std::ranges::find(m_UiSoundActiveSource, tween.Get(), [](const Sound& sound) { return sound.tween.get(); });
}

// The entry leaves the list and its source is queued before the handle is told, so a callback may
// change the list and can already reuse the source. The erase invalidates `sound`, which is why
// the rest works on the entry moved into `retired`.
void UISoundAudioPlayer::Retire(Sounds::iterator sound, void (AudioTween::*notify)() const) {
    Sound retired = std::move(*sound);
    m_UiSoundActiveSource.erase(sound);
    if (retired.source) {
        retired.source->SetClip(nullptr);
        m_UiSoundQueue.push_back(retired.source);
    }
    (*retired.tween.*notify)();
    AudioTween::Release(std::move(retired.tween));
}

} // namespace Core
