/*
 * Joins the game to a running engine: the class registry and the table repository are filled, the
 * settings are read, and the local services are installed with what the settings say.
 * `StartAtScene` comes after that, since a scene names the classes registered here.
 */
#include "app/GameSetup.h"

#include "app/Settings.h"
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
#include "services/RegisterServices.h"
#include "services/ServiceSettings.h"
#include "ui/RegisterScreens.h"

void SetUpGame() {
    Engine::ClassRegistry& classes = Engine::ClassRegistry::Get();
    RegisterFrameworkClasses(classes);
    RegisterPlayerClasses(classes);
    RegisterServicesClasses(classes);
    RegisterMetaClasses(classes);
    RegisterBattleClasses(classes);
    RegisterScreensClasses(classes);
    RegisterDataTables(Engine::TableRepository::Get());
    SoundButton::SetDefaultClickSound("Audio/UI/Click");

    // The settings must be read before the services are installed, because the remote
    // configuration address is taken from them.
    ServiceSettings& settings = ServiceSettings::Get();
    ReadSettings(settings);
    Engine::InstallLocalServices({.remoteConfigurationAddress = settings.remoteConfigurationAddress});
}

void StartAtScene(std::string_view name) {
    Engine::Scenes::Get().Load(name);
    // Reading the scene's asset at once brings out a missing or broken scene here, not in the
    // first frame.
    Engine::Assets::Get().Load<Engine::SceneAsset>(name);
}
