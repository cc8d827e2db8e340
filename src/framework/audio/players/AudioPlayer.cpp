/*
 * Drives one audio source and pairs each clip with a handle, which is told when the clip is
 * paused, resumed, stopped or completed. Update has to be called regularly, since only there is
 * the natural end of a clip noticed, by polling the source. Stop and Update empty the source and
 * take the handle out of the player before they call it, so that a callback can start the next
 * clip without having it wiped afterwards.
 */
#include "framework/audio/players/AudioPlayer.h"

#include "engine/storage/Preferences.h"

namespace Core {
namespace {

// Despite its name, the stored switch says whether the sound is on.
constexpr int SoundOff = 0;
constexpr int SoundOn = 1;

} // namespace

// A switch that was never stored reads as SoundOn, so the player starts unmuted on a first run.
AudioPlayer::AudioPlayer(Engine::AudioSource& audioSource, std::string_view name)
    : m_AudioSource(audioSource),
      m_MuteKey(fmt::format("AudioManager.AudioPlayer.{}.Mute", name)),
      m_Volume(audioSource.Volume()),
      m_Mute(Engine::Preferences::GetInt(m_MuteKey, SoundOn) == SoundOff) {
    audioSource.SetMuted(m_Mute);
}

void AudioPlayer::SetMute(bool mute) {
    m_AudioSource->SetMuted(mute);
    if (std::exchange(m_Mute, mute) != mute) {
        StoreMute();
    }
}

void AudioPlayer::StoreMute() const {
    Engine::Preferences::SetInt(m_MuteKey, m_Mute ? SoundOff : SoundOn);
}

// The factor applies to the volume found at construction, so calls do not compound: from 0.8, a
// factor of 0.5 gives 0.4, and a later 1.0 gives 0.8 again.
void AudioPlayer::SetVolume(float volume) {
    m_AudioSource->SetVolume(m_Volume * volume);
}

Engine::Ref<AudioTween> AudioPlayer::PlayOneShot(const Engine::AudioClip& clip) {
    m_AudioSource->PlayOneShot(clip);
    AudioTween::Release(std::exchange(m_OneShotTween, AudioTween::Get(clip.Name())));
    return *m_OneShotTween;
}

Engine::Ref<AudioTween> AudioPlayer::Play(const Engine::AudioClip& clip, bool loop) {
    m_AudioSource->SetClip(&clip);
    m_AudioSource->SetLoops(loop);
    m_AudioSource->Play();
    m_IsPause = false;
    AudioTween::Release(std::exchange(m_AudioTween, AudioTween::Get(clip.Name())));
    return *m_AudioTween;
}

void AudioPlayer::Pause() {
    if (!IsPlaying()) {
        return;
    }
    m_AudioSource->Pause();
    // A paused source is not playing either. Without this flag Update would take the pause for the
    // end of the clip and complete it.
    m_IsPause = true;
    if (m_AudioTween) {
        m_AudioTween->Pause();
    }
}

void AudioPlayer::Resume() {
    if (IsPlaying()) {
        return;
    }
    m_AudioSource->Resume();
    m_IsPause = false;
    if (m_AudioTween) {
        m_AudioTween->Resume();
    }
}

void AudioPlayer::Stop() {
    if (m_AudioSource) {
        m_AudioSource->SetClip(nullptr);
    }
    m_IsPause = false;
    if (std::unique_ptr<AudioTween> stopped = std::move(m_AudioTween)) {
        stopped->Stop();
        AudioTween::Release(std::move(stopped));
    }
}

void AudioPlayer::Update() {
    if (!m_AudioTween || !m_AudioSource || IsLoop() || IsPlaying() || m_IsPause) {
        return;
    }
    m_AudioSource->SetClip(nullptr);
    std::unique_ptr<AudioTween> finished = std::move(m_AudioTween);
    finished->Complete();
    AudioTween::Release(std::move(finished));
}

Engine::Ref<AudioTween> SoundAudioPlayer::Play(const Engine::AudioClip& clip, bool loop) {
    return IsPlaying() ? CurrentTween() : AudioPlayer::Play(clip, loop);
}

} // namespace Core
