/*
 * Plays a randomly drawn clip through the shared sound player, on request or on enabling. Play and
 * Stop do nothing without a host, so enabling before the host exists leaves the sound to OnStart.
 */
#include "framework/audio/components/PlaySound.h"

#include "framework/audio/AudioMgr.h"
#include "framework/core/GameCore.h"

using Core::SoundAudioPlayer;

void PlaySound::Describe(Engine::Schema<PlaySound>& schema) {
    schema.Field("audioName", &PlaySound::m_AudioName);
    schema.Field("loop", &PlaySound::m_Loop);
    schema.Field("playOneShot", &PlaySound::m_PlayOneShot);
    schema.Field("chance", &PlaySound::m_Chance);
    schema.Field("playOnEnable", &PlaySound::m_PlayOnEnable);
    schema.Operation("Play", &PlaySound::Play);
    schema.Operation("Stop", &PlaySound::Stop);
}

void PlaySound::Play() {
    // The path is a view into m_AudioName, so the list must stay unchanged until the clip is
    // requested.
    const std::optional<std::string_view> path = Core::DrawClip(m_AudioName, m_Chance);
    if (!path || !GameCore::Self()) {
        return;
    }
    if (m_PlayOneShot) {
        GameCore::Audio().PlayOneShot<SoundAudioPlayer>(*path);
    } else {
        GameCore::Audio().Play<SoundAudioPlayer>(*path, m_Loop);
    }
}

void PlaySound::Stop() {
    if (GameCore::Self()) {
        GameCore::Audio().Stop<SoundAudioPlayer>();
    }
}

void PlaySound::OnEnable() {
    // An object that is placed in a scene is enabled before the host has started.
    m_AwaitsHost = m_PlayOnEnable && !GameCore::Self();
    if (m_PlayOnEnable && !m_AwaitsHost) {
        Play();
    }
}

void PlaySound::OnStart() {
    // Only makes up for a deferred enabling; without this check a sound already played in OnEnable
    // would play twice.
    if (m_AwaitsHost) {
        Play();
    }
}

void PlaySound::OnValidate() const {
    // Loads every listed clip, since any of them may be drawn.
    for (const std::string& path : m_AudioName) {
        Engine::Assets::Get().Load<Engine::AudioClip>(path);
    }
}
