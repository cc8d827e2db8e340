#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/DataAsset.h"

/// Carries requests for a visual effect from whoever wants one to the scene's `VfxSpawner`.
class SOVfxEvent final : public Engine::DataAsset {
public:
    /// The pose is in the world. With nobody listening, nothing happens.
    void SpawnEffect(std::string_view id, Engine::Vec2 position, float rotation) const {
        OnSpawnEffect(id, position, rotation);
    }

    Engine::Signal<std::string_view, Engine::Vec2, float> OnSpawnEffect;
};
