/*
 * Adds both kinds of skeleton, `SkeletonBone` and `Animator` to the given registry in one call.
 */
#include "engine/animation/RegisterAnimation.h"

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonBone.h"
#include "engine/animation/animator/Animator.h"
#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {

void RegisterAnimationClasses(ClassRegistry& registry) {
    registry.Add<SkeletonAnimation, SkeletonGraphic, SkeletonBone, Animator>();
}

} // namespace Engine
