/*
 * Declares the function that makes the video components known to a registry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterVideoClasses(ClassRegistry& registry);

} // namespace Engine
