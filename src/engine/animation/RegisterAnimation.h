/*
 * Declares the call that registers the animation classes with a registry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterAnimationClasses(ClassRegistry& registry);

} // namespace Engine
