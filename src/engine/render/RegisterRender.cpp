/*
 * Registers the components for drawing, cameras and sorting, together with `ShakePreset`, in one
 * call. The abstract `Renderer` is not in the list; `SpriteRenderer` takes in its fields through
 * `Extends`.
 */
#include "engine/render/RegisterRender.h"

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/follow/CameraRig.h"
#include "engine/render/follow/CameraShake.h"
#include "engine/render/follow/PositionConstraint.h"
#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {

void RegisterRenderClasses(ClassRegistry& registry) {
    registry.Add<Camera, CameraRig, CameraShake, PositionConstraint, ShakePreset, SortingGroup, SpriteRenderer>();
}

} // namespace Engine
