/*
 * Turns a requested pose into the placement a clone is created with, either relative to its parent
 * or fixed in the world.
 */
#include "framework/pools/Prefab.h"

namespace Core {

Engine::Placement PlacementUnder(Engine::Object* parent, Engine::Vec2 position, float rotation, Engine::Vec2 scale,
                                 bool worldPositionStays) {
    if (!parent || !worldPositionStays) {
        return {.parent = parent, .localPosition = position, .localRotation = rotation, .localScale = scale};
    }
    // A collapsed parent cannot be made up for.
    const Engine::Vec2 inherited = parent->WorldScale();
    const bool isCollapsed = inherited.x == 0.0f || inherited.y == 0.0f;
    // A wanted scale of 3 under a parent scaled by 2 becomes a local 1.5.
    return {.parent = parent,
            .position = position,
            .rotation = rotation,
            .localScale = isCollapsed ? scale : scale / inherited};
}

} // namespace Core
