#pragma once

#include "engine/render/follow/CameraShake.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// Where a blow is seen to land. A skill's step calls `Show`.
class EffectPoint final : public Engine::Component {
public:
    static void Describe(Engine::Schema<EffectPoint>& schema);

    /// Spawns the effect here, from the pool to which it must return itself, and shakes the camera if there is a
    /// preset.
    void Show();

private:
    Engine::Template<> m_Effect;
    const Engine::ShakePreset* m_Shake = nullptr;
};
