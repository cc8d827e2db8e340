#pragma once

#include "framework/events/EventMgr.h"
#include "framework/hosts/BaseScene.h"
#include "meta/quests/AchievementMgr.h"
#include "meta/quests/DailyQuestMgr.h"
#include "meta/quests/PlayerQuestMgr.h"
#include "support/PlayerTest.h"

/// Enough of a host to show rewards.
class QuestHost final : public BaseScene {
    void OnScenePreload() override {}
};

/// A new player in an empty scene, where a test starts the managers that it is about.
class QuestTest : public PlayerTest {
protected:
    QuestTest() {
        WriteContent("scenes/Quests.json",
                     R"({"children": {"Host": {"QuestHost": {"iconDatabase": "IconDatabase"}}}})");
        NextScene();
    }

    void NextScene() {
        Register<QuestHost>();
        Engine::Scenes::Get().Load("Quests");
        Step();
    }

    /// Starts anew with these rows in the table, and with records to match.
    void UseRows(std::string_view table, std::string_view rows) {
        WriteContent(fmt::format("tables/{}.json", table), fmt::format(R"({{"rows": [{}]}})", rows));
        RestartWithSave("{}");
    }

    template <class Manager>
    Manager& Start() {
        if (!BaseScene::S()) {
            NextScene();
        }
        const std::string path = fmt::format("Managers/{}", Engine::TypeName<Manager>());
        Manager& manager = Engine::Instantiate(Engine::Template<Manager>::Load(path));
        Step();
        return manager;
    }

    template <class Args, class... Fields>
    void Happen(Fields... fields) {
        GameCore::Event().Fire(this, Args::Create(fields...));
        Step();
    }

    /// An `Error` when the list has no such quest.
    template <class T>
    static T& Listed(const QuestBoard<T>& board, int id) {
        const auto found = std::ranges::find(board.ActiveQuests(), id, &T::Id);
        return *(found == board.ActiveQuests().end() ? Engine::Ref<T>() : *found);
    }

    template <class T>
    static std::vector<int> SortedIds(QuestBoard<T>& board) {
        board.SortQuests();
        std::vector<int> ids;
        std::ranges::transform(board.ActiveQuests(), std::back_inserter(ids), &T::Id);
        return ids;
    }

    static float Owned(CurrencyType type) {
        return std::ranges::find(Player().CurrencyBag.Currencies, type, &CurrencySave::Type)->Amount;
    }
};
