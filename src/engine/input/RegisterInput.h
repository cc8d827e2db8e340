/*
 * Declares the hook that adds the input components to a class registry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterInputClasses(ClassRegistry& registry);

} // namespace Engine
