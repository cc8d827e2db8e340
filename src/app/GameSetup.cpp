#include "app/GameSetup.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "framework/RegisterFramework.h"

void SetUpGame() {
    RegisterFrameworkClasses(Engine::ClassRegistry::Get());
}
