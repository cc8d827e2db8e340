#pragma once

#include "engine/input/HitSource.h"

namespace Engine {

/// The world's hits: colliders with a pointer handler on or above their object. All others let touches through. A
/// collider ranks as the foremost renderer on or below its object.
class ColliderHits final : public IHitSource {
public:
    void CollectHits(const PointerPosition& position, std::vector<Hit>& hits) const override;
};

} // namespace Engine
