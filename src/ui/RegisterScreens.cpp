#include "ui/RegisterScreens.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/menu/UIMain_TabView.h"

void RegisterScreensClasses(Engine::ClassRegistry& registry) {
    registry.Add<UIMain_TabView>();
}
