/*
 * Chooses between world and local values for position and rotation separately, so a world position
 * can go with a local rotation; scale has only a local form.
 */
#include "engine/scene/Placement.h"

#include "engine/scene/Object.h"

namespace Engine {

void Placement::ApplyPose(Object& object) const {
    if (position) {
        object.SetPosition(*position);
    } else if (localPosition) {
        object.SetLocalPosition(*localPosition);
    }
    if (rotation) {
        object.SetRotation(*rotation);
    } else if (localRotation) {
        object.SetLocalRotation(*localRotation);
    }
    if (localScale) {
        object.SetLocalScale(*localScale);
    }
}

} // namespace Engine
