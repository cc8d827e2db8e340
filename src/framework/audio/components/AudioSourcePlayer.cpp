/*
 * Hands a scene's three audio sources to the audio manager when the component starts.
 */
#include "framework/audio/components/AudioSourcePlayer.h"

#include "framework/audio/AudioMgr.h"
#include "framework/core/GameCore.h"

void AudioSourcePlayer::Describe(Engine::Schema<AudioSourcePlayer>& schema) {
    schema.Required("bg", &AudioSourcePlayer::m_Bg);
    schema.Required("sound", &AudioSourcePlayer::m_Sound);
    schema.Required("ui", &AudioSourcePlayer::m_UI);
}

void AudioSourcePlayer::OnStart() {
    // The order is music, interface, game; a swap would still compile.
    GameCore::Audio().SetDefaultAudioSource(*m_Bg, *m_UI, *m_Sound);
}
