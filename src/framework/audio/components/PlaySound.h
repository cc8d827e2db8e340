#pragma once

#include "engine/scene/Component.h"

/// Plays one of its clips, by chance, as a sound of the game. In a scene without a host it is silent.
class PlaySound final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlaySound>& schema);

    void Play();

    /// Stops the sound player's current clip, whoever started it. One-shots play on.
    void Stop();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnValidate() const override;

    std::vector<std::string> m_AudioName;
    /// Not for a one-shot.
    bool m_Loop = false;
    bool m_PlayOneShot = true;
    float m_Chance = 1.0f;
    bool m_PlayOnEnable = false;

    bool m_AwaitsHost = false;
};
