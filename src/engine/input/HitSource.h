#pragma once

#include "engine/input/PointerHandlers.h"

#include <vector>

namespace Engine {

class Renderer;

/// Something under the pointer. What is drawn last is hit first.
struct Hit {
    Object* object = nullptr;

    /// What draws it, and so gives it its rank. Null is below all that is drawn.
    const Renderer* renderer = nullptr;

    /// Decides between hits of equal rank: the higher one is in front.
    int depth = 0;

    /// False for what only a drop can hit. Otherwise it takes the touch, whether or not it has a handler.
    bool takesTouches = true;
};

/// Offers hits to the `Pointer`, from `Pointer::AddSource` on.
class IHitSource {
public:
    /// Appends everything of its own at `position`, in any order: a drop looks further than the foremost hit.
    virtual void CollectHits(const PointerPosition& position, std::vector<Hit>& hits) const = 0;

protected:
    ~IHitSource() = default;
};

} // namespace Engine
