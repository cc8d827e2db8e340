/*
 * Declares the function that registers the effect components.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterEffectsClasses(ClassRegistry& registry);

} // namespace Engine
