/*
 * Adds the video player and the image that shows it to a class registry.
 */
#include "engine/video/RegisterVideo.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "engine/video/VideoImage.h"

namespace Engine {

void RegisterVideoClasses(ClassRegistry& registry) {
    registry.Add<VideoPlayer, VideoImage>();
}

} // namespace Engine
