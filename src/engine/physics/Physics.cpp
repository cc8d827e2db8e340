/*
 * Turns the public queries into searches of the collider index and copies the results into the
 * caller's buffer. The buffer's size goes down as the search limit, so the copy cannot run past
 * its end. What the index returns lasts only until the next search, which is why it is copied out
 * at once.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"

#include <algorithm>

namespace Engine::Physics {
namespace {

/// Stands in for an endless cast; far beyond any scene.
constexpr float LongestCast = 1e5f;

int Collect(const Shape& shape, LayerMask mask, std::span<Ref<Collider>> colliders) {
    const auto found = ColliderIndex::Get().Overlapping(shape, mask, colliders.size());
    std::ranges::transform(found, colliders.begin(), &ColliderIndex::Found::collider);
    return static_cast<int>(found.size());
}

} // namespace

int Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::span<RayHit> hits) {
    return CircleCast(origin, 0.0f, direction, distance, mask, hits);
}

int CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask, std::span<RayHit> hits) {
    // The index wants a unit vector or zero, so any length is accepted here. A distance of -3
    // becomes 0, and an infinite one becomes LongestCast.
    const auto found = ColliderIndex::Get().Cast(Shape::Circle(origin, radius), Normalized(direction),
                                                 std::clamp(distance, 0.0f, LongestCast), mask, hits.size());
    std::ranges::transform(found, hits.begin(), [](const ColliderIndex::Found& entry) {
        return RayHit{entry.collider, entry.impact.point, entry.impact.distance};
    });
    return static_cast<int>(found.size());
}

int OverlapCircle(Vec2 center, float radius, LayerMask mask, std::span<Ref<Collider>> colliders) {
    return Collect(Shape::Circle(center, radius), mask, colliders);
}

int OverlapArea(Vec2 corner, Vec2 oppositeCorner, LayerMask mask, std::span<Ref<Collider>> colliders) {
    // Either pair of opposite corners gives the same four points, so (3, 4) with (1, 2) works as
    // well as the reverse.
    return Collect(Shape::Box({corner, oppositeCorner}), mask, colliders);
}

int OverlapPoint(Vec2 point, LayerMask mask, std::span<Ref<Collider>> colliders) {
    return Collect(Shape::Point(point), mask, colliders);
}

} // namespace Engine::Physics
