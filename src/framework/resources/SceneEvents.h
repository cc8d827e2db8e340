#pragma once

#include "framework/events/BaseEventArgs.h"

#include <string>

// The progress of the scene loads that `ResMgr` watches. It reuses one object of each class.

namespace Core {

struct SceneLoadingEventArgs : BaseEventArgs<SceneLoadingEventArgs> {
    std::string SceneName;
    /// From 0 to 1.
    float Progress = 0.0f;
};

struct SceneLoadedEventArgs : BaseEventArgs<SceneLoadedEventArgs> {
    std::string SceneName;
};

} // namespace Core
