/*
 * Lets callers register the physics classes without including the collider headers.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterPhysicsClasses(ClassRegistry& registry);

} // namespace Engine
