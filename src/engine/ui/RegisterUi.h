/*
 * Declares the call that adds the interface components to a registry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterUiClasses(ClassRegistry& registry);

} // namespace Engine
