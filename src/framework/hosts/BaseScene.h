#pragma once

#include "engine/scene/Template.h"
#include "framework/core/GameCore.h"

#include <memory>

class AchievementMgr;
class DailyQuestMgr;
class DailyRewardMgr;
class Database;
class GameData;
class IconDatabase;
class PlayerQuestMgr;
class RewardItemSlotHandler;
class StaminaController;

/// What the menu's host and the battle's have in common, and the way by which screens reach the scene's managers:
/// `BaseScene::S()->DailyRewardMgr()`.
class BaseScene : public GameCore {
public:
    BaseScene();
    ~BaseScene() override;

    static void Describe(Engine::Schema<BaseScene>& schema);

    /// The scene's host, from its creation on.
    static Engine::Ref<BaseScene> S();

    static Core::UIMgr& UIMgr() { return UI(); }

    /// An `Error` when the scene names none.
    ::IconDatabase& IconDatabase() const;

    /// Each is an `Error` before the mode has started.
    ::GameData& GameData() const;
    ::Database& Database() const;
    RewardItemSlotHandler& ItemSlotHandler() const;

    /// Each is none before the mode has started, and when the scene names no template for it.
    const Engine::Ref<::PlayerQuestMgr>& PlayerQuestMgr() const { return playerQuestMgr; }
    const Engine::Ref<::DailyQuestMgr>& DailyQuestMgr() const { return dailyQuestMgr; }
    const Engine::Ref<::DailyRewardMgr>& DailyRewardMgr() const { return dailyRewardMgr; }
    const Engine::Ref<::AchievementMgr>& AchievementMgr() const { return achievementMgr; }

protected:
    /// Needs the tables built and the save loaded. An override of any of the four calls it too.
    void OnModeStart() override;
    void OnModeUpdate() override;
    void OnModeFixedUpdate() override {}
    void OnModeDestroy() override;

    /// At the host's creation, before there are modules.
    virtual void OnScenePreload() = 0;

private:
    void OnCreate() final;

    template <class Manager>
    Manager* CreateManager(const Engine::Template<Manager>& source) const;

    ::IconDatabase* iconDatabase = nullptr;
    Engine::Template<::PlayerQuestMgr> playerQuest;
    Engine::Template<::DailyQuestMgr> dailyQuest;
    Engine::Template<::DailyRewardMgr> dailyReward;
    Engine::Template<::AchievementMgr> achievement;

    Engine::Ref<::GameData> gameData;
    Engine::Ref<::Database> database;
    Engine::Ref<::PlayerQuestMgr> playerQuestMgr;
    Engine::Ref<::DailyQuestMgr> dailyQuestMgr;
    Engine::Ref<::DailyRewardMgr> dailyRewardMgr;
    Engine::Ref<::AchievementMgr> achievementMgr;
    std::unique_ptr<RewardItemSlotHandler> itemSlotHandler;
    std::unique_ptr<StaminaController> staminaController;
};
