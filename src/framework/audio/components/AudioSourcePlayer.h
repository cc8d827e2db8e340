#pragma once

#include "engine/audio/AudioSource.h"

/// Lets a scene play on three sources of its own, set up as it likes, in place of the host's.
class AudioSourcePlayer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioSourcePlayer>& schema);

private:
    void OnStart() override;

    Engine::Ref<Engine::AudioSource> m_Bg;
    Engine::Ref<Engine::AudioSource> m_Sound;
    Engine::Ref<Engine::AudioSource> m_UI;
};
