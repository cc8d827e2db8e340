#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

#include <span>

namespace Engine {

struct RayHit {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider> collider;

    /// Where the two touch: a ray's origin when it starts inside.
    Vec2 point{0.0f};

    /// How far the ray or the circle's centre had gone.
    float distance = 0.0f;
};

/// Searches among the enabled colliders of some layers, as they are at this moment.
///
/// Results come nearest first, and of two that are equally near the one that was enabled first; then they are cut to
/// the buffer. A search answers how many entries it has filled, leaves the rest alone, and allocates nothing.
namespace Physics {

/// A collider that contains the origin is hit at distance 0. `direction` may have any length.
int Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<RayHit> hits);

/// A collider that the circle overlaps at its origin is hit at distance 0, also when `distance` is negative.
int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask, std::span<RayHit> hits);

// An overlap measures nearness from centre to centre.

int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Ref<Collider>> colliders);

/// The upright box between any two opposite corners.
int OverlapArea(Vec2 corner, Vec2 oppositeCorner, LayerMask mask, std::span<Ref<Collider>> colliders);

int OverlapPoint(Vec2 point, LayerMask mask, std::span<Ref<Collider>> colliders);

} // namespace Physics

} // namespace Engine
