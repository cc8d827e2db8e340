/*
 * Makes the box and circle colliders known to the class registry it is given.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/physics/Collider.h"
#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {

void RegisterPhysicsClasses(ClassRegistry& registry) {
    registry.Add<BoxCollider, CircleCollider>();
}

} // namespace Engine
