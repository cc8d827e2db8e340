#include "app/GameSetup.h"

#include "battle/RegisterBattle.h"
#include "data/RegisterData.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/schema/ClassRegistry.h"
#include "engine/services/LocalServices.h"
#include "engine/tables/TableRepository.h"
#include "framework/RegisterFramework.h"
#include "framework/audio/components/SoundButton.h"
#include "meta/RegisterMeta.h"
#include "player/RegisterPlayer.h"

void SetUpGame() {
    RegisterFrameworkClasses(Engine::ClassRegistry::Get());
    RegisterMetaClasses(Engine::ClassRegistry::Get());
    RegisterBattleClasses(Engine::ClassRegistry::Get());
    RegisterDataTables(Engine::TableRepository::Get());
    RegisterPlayerClasses(Engine::ClassRegistry::Get());
    Engine::InstallLocalServices();
    SoundButton::SetDefaultClickSound("Audio/UI/Click");
}

void StartAtScene(std::string_view name) {
    Engine::Scenes::Get().Load(name);
    Engine::Assets::Get().Load<Engine::SceneAsset>(name);
}
