/*
 * Declares the one call that adds the rendering classes to a registry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterRenderClasses(ClassRegistry& registry);

} // namespace Engine
