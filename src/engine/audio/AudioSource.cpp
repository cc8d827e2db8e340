/*
 * Starts sounds through `Begin`, both the source's own clip and the one-shots, and owns them all
 * in `m_Playbacks`. `m_Current` only refers to the latest playback of its own clip, so pausing,
 * resuming and stopping leave the one-shots alone. Volume and muting reach every playback, and
 * disabling ends them all.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace Engine {
namespace {

float ValidVolume(float volume) {
    // NaN fails the comparison and so becomes 0, as -0.5 does; 1.5 becomes 1.
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

} // namespace

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Extends<Component>();
    schema.Field("clip", &AudioSource::m_Clip);
    schema.Field("loops", &AudioSource::m_Loops);
    schema.Field("playsOnEnable", &AudioSource::m_PlaysOnEnable);
    schema.Field("isMuted", &AudioSource::m_IsMuted);
    schema.Field("volume", &AudioSource::m_Volume);
    schema.Operation("Play", &AudioSource::Play);
    schema.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip != m_Clip) {
        Stop();
        m_Clip = clip;
    }
}

void AudioSource::Play() {
    Stop();
    if (m_Clip) {
        // The 1 is the playback's own share; `Begin` adds the source's volume separately.
        m_Current = Begin(*m_Clip, m_Loops, 1.0f);
    }
}

void AudioSource::Pause() {
    if (m_Current) {
        m_Current->Pause();
    }
}

void AudioSource::Resume() {
    if (m_Current) {
        m_Current->Resume();
    }
}

void AudioSource::Stop() {
    if (m_Current) {
        m_Current->Stop();
    }
}

Ref<Playback> AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    return Begin(clip, false, ValidVolume(volume));
}

void AudioSource::SetVolume(float volume) {
    m_Volume = ValidVolume(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    m_IsMuted = muted;
    ApplyVolume();
}

void AudioSource::OnValidate() const {
    // NaN is refused too, since it equals nothing, not even the 0 it is turned into.
    if (m_Volume != ValidVolume(m_Volume)) {
        Fail("the volume must lie between 0 and 1, not at {}", m_Volume);
    }
}

void AudioSource::OnEnable() {
    if (m_PlaysOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    for (const std::unique_ptr<Playback>& playback : m_Playbacks) {
        playback->Stop();
    }
    m_Playbacks.clear();
}

Ref<Playback> AudioSource::Begin(const AudioClip& clip, bool loops, float volume) {
    // Not `IsActiveAndEnabled`: a component that is enabled just ahead of this one may already want its sound.
    if (!IsEnabled() || !WhileActive().IsAlive()) {
        return nullptr;
    }
    // Finished playbacks leave the list when the next one begins, so that repeated one-shots do
    // not pile up.
    std::erase_if(m_Playbacks, [](const std::unique_ptr<Playback>& playback) { return playback->IsOver(); });
    return *m_Playbacks.emplace_back(std::make_unique<Playback>(clip, loops, volume, HeardVolume()));
}

void AudioSource::ApplyVolume() {
    for (const std::unique_ptr<Playback>& playback : m_Playbacks) {
        // Muting passes 0 and stops nothing, so after unmuting a sound is heard from where it has
        // got to meanwhile.
        playback->SetSourceVolume(HeardVolume());
    }
}

} // namespace Engine
