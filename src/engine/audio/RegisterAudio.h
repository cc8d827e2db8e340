/*
 * Declares the one call that enters the audio classes in a registry.
 */
#pragma once

namespace Engine {

class ClassRegistry;

void RegisterAudioClasses(ClassRegistry& registry);

} // namespace Engine
