#pragma once

#include "engine/input/HitSource.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Lets touches reach what the canvas on its object draws.
class TouchReceiver final : public Component, public IHitSource {
public:
    void CollectHits(const PointerPosition& position, std::vector<Hit>& hits) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() const override;
};

} // namespace Engine
