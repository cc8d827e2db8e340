/*
 * Carries a scene's host through its life. Creation publishes the host and sets up the icons, mode
 * start fetches the shared data and builds the managers from the scene's templates, and later
 * updates and the teardown are passed to the stamina controller. The accessors that hand out
 * references depend on that order.
 */
#include "framework/hosts/BaseScene.h"

#include "data/Database.h"
#include "framework/icons/IconDatabase.h"
#include "framework/views/UIMgr.h"
#include "meta/quests/AchievementMgr.h"
#include "meta/quests/DailyQuestMgr.h"
#include "meta/quests/PlayerQuestMgr.h"
#include "meta/rewards/DailyRewardMgr.h"
#include "player/rewards/RewardItemSlotHandler.h"
#include "player/save/GameData.h"
#include "player/stamina/StaminaController.h"

namespace {

struct Current : Engine::Facility<Current> {
    Engine::Ref<BaseScene> m_Self;
};

} // namespace

// Defined here, where the types held by the unique pointers are complete, as their deletion needs.
BaseScene::BaseScene() = default;
BaseScene::~BaseScene() = default;

void BaseScene::Describe(Engine::Schema<BaseScene>& schema) {
    schema.Extends<GameCore>();
    schema.Field("iconDatabase", &BaseScene::iconDatabase);
    schema.Field("playerQuest", &BaseScene::playerQuest);
    schema.Field("dailyQuest", &BaseScene::dailyQuest);
    schema.Field("dailyReward", &BaseScene::dailyReward);
    schema.Field("achievement", &BaseScene::achievement);
}

Engine::Ref<BaseScene> BaseScene::S() {
    return Current::Get().m_Self;
}

IconDatabase& BaseScene::IconDatabase() const {
    if (!iconDatabase) {
        Engine::Fail("{} has no icon database", GetObject().Path());
    }
    return *iconDatabase;
}

GameData& BaseScene::GameData() const {
    return *gameData;
}

Database& BaseScene::Database() const {
    return *database;
}

RewardItemSlotHandler& BaseScene::ItemSlotHandler() const {
    // Set after the managers are created, so a manager that asks during its own creation fails
    // here too.
    if (!itemSlotHandler) {
        Engine::Fail("{} has not started", GetObject().Path());
    }
    return *itemSlotHandler;
}

void BaseScene::OnCreate() {
    // Published first, so that `OnScenePreload` can already reach the host through `S()`.
    Current::Get().m_Self = this;
    if (iconDatabase) {
        iconDatabase->Initialize();
    }
    OnScenePreload();
}

// The new manager hangs under the host's own object.
template <class Manager>
Manager* BaseScene::CreateManager(const Engine::Template<Manager>& source) const {
    return source ? &Engine::Instantiate(source, {.parent = &GetObject()}) : nullptr;
}

void BaseScene::OnModeStart() {
    gameData = ::GameData::S();
    database = ::Database::S();
    UI().SetSceneController(this);
    playerQuestMgr = CreateManager(playerQuest);
    dailyQuestMgr = CreateManager(dailyQuest);
    dailyRewardMgr = CreateManager(dailyReward);
    achievementMgr = CreateManager(achievement);
    itemSlotHandler = std::make_unique<RewardItemSlotHandler>();
    staminaController = std::make_unique<StaminaController>();
}

void BaseScene::OnModeUpdate() {
    if (staminaController) {
        staminaController->OnUpdate();
    }
}

void BaseScene::OnModeDestroy() {
    // Null until `OnModeStart` has run, so a host destroyed before that has nothing to pass on.
    if (staminaController) {
        staminaController->OnDestroy();
    }
}
