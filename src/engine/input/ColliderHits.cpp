/*
 * Turns the colliders under a point into hits that can be ranked against what other sources offer.
 * The collider index yields what overlaps the point, and handler lookups on each object and its
 * parents decide whether it counts as a touch target, a mere drop target or nothing.
 */
#include "engine/input/ColliderHits.h"

#include "engine/input/Handlers.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

template <class... Interfaces>
bool HasAnyHandler(const Object& object) {
    return (static_cast<bool>(Handlers<Interfaces>(&object)) || ...);
}

// Null when no renderer at or below the object is active; such a hit then ranks below everything
// that is drawn.
const Renderer* ForemostRenderer(const Object& object) {
    const Renderer* foremost = nullptr;
    for (const Renderer* renderer : object.GetComponentsInChildren<Renderer>()) {
        if (renderer->IsActiveAndEnabled() && (!foremost || DrawsBefore(*foremost, *renderer))) {
            foremost = renderer;
        }
    }
    return foremost;
}

} // namespace

void ColliderHits::CollectHits(const PointerPosition& position, std::vector<Hit>& hits) const {
    const Shape point = Shape::Point(position.world);
    for (const auto& found : ColliderIndex::Get().Overlapping(point, LayerMask::All(), ColliderIndex::Unlimited)) {
        Object& object = found.collider->GetObject();
        const bool takesTouches =
            HasAnyHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler, IWheelHandler>(
                object);
        if (takesTouches || HasAnyHandler<IDropHandler>(object)) {
            // An object with two overlapping colliders is appended twice.
            hits.push_back({.object = &object, .renderer = ForemostRenderer(object), .takesTouches = takesTouches});
        }
    }
}

} // namespace Engine
