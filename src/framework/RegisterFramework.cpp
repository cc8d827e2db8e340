#include "framework/RegisterFramework.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "framework/core/SOResetVariable.h"

using namespace Core;

void RegisterFrameworkClasses(Engine::ClassRegistry& registry) {
    // Hosts
    registry.Add<SOResetVariable>();

    // Views and widgets

    // Screen adaptation

    // Pools and tasks

    // Audio

    // Animation

    // Icons and tags
}
