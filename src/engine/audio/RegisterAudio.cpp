/*
 * Adds `AudioSource` to the registry it is handed, and does nothing else.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/schema/ClassRegistry.h"

namespace Engine {

void RegisterAudioClasses(ClassRegistry& registry) {
    registry.Add<AudioSource>();
}

} // namespace Engine
