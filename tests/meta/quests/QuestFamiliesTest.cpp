/*
 * Runs the daily quests, the quest line and the achievements through their managers, from counted
 * events to claimed rewards. A test starts a manager, fires events that each get a frame to be
 * handled, and then reads the quests, the player's records or the events announced. Scene changes
 * and restarts in between show what survives in the save. Tests that don't replace a table with
 * their own rows rely on the shipped one, so the ids and goals used here must agree with it.
 */
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/EconomyEvents.h"
#include "framework/events/ProgressEvents.h"
#include "framework/hosts/BaseScene.h"
#include "framework/views/UIMgr.h"
#include "meta/quests/QuestDescriptions.h"
#include "meta/quests/QuestTest.h"
#include "meta/quests/machine/QuestStates.h"
#include "player/rewards/UIReward_Receive.h"

using namespace testing;
using Engine::TimeSpan;

namespace {

// Ids of the shipped daily quests.
constexpr int OpenTwoChests = 0;
constexpr int FightThreeBattles = 1;
constexpr int LogIn = 3;
constexpr int SpendGold = 6;

// The step of the shipped quest line that counts finished daily quests.
constexpr int FinishDailyQuests = 8;

// Builds one table row as JSON; the doubled braces are fmt's escape for single ones. Text given as
// `more` replaces the default, so it has to state "Active" itself. An empty `loot` leaves the
// reward list empty, and the default pays 10 gems.
std::string Row(int id, std::string_view type, int goal, std::string_view more = R"("Active": true)",
                std::string_view loot = R"("Currency;Gem;10")") {
    return fmt::format(R"({{"Id": {}, "Type": "{}", "Desc": "", "Goal": {}, "Param": "", "LootParams": [{}], {}}})", id,
                       type, goal, loot, more);
}

class Quests : public QuestTest {
protected:
    void Visit(std::string_view scene) {
        Engine::Scenes::Get().Load(scene);
        Step(3);
    }

    // Each chest is an event with a frame of its own, so a quest can finish between two of them.
    void OpenChests(int count) {
        for (int opened = 0; opened < count; ++opened) {
            Happen<OpenChestSuccessEventArgs>(ChestType::Silver);
        }
    }
};

} // namespace

TEST_F(Quests, CountedInTheBattleScene_AreClaimedInTheMenu) {
    Player().Tutorial.lstComplete = {static_cast<int>(Constant::Tut::Tut1)};
    Visit("Main");
    EXPECT_TRUE(Listed(*BaseScene::S()->DailyQuestMgr(), LogIn).Claimable());
    // No event is fired by hand: entering the battle scene three times has to count as three
    // battles.
    for (int battle = 0; battle < 3; ++battle) {
        Visit("Game");
    }
    // The event counts chapter and wave from zero, the quest's parameters from one: 0 and 2 here
    // meet "1" and "3" below.
    Happen<CompleteWaveEventArgs>(0, 2);

    Visit("Main");
    PlayerQuest& step = *BaseScene::S()->PlayerQuestMgr()->GetQuest();
    EXPECT_TRUE(step.Claimable());
    EXPECT_THAT(step.Description()->Params(), ElementsAre("1", "3"));

    DailyQuest& quest = Listed(*BaseScene::S()->DailyQuestMgr(), FightThreeBattles);
    ASSERT_TRUE(quest.Claimable());
    // Read before the claim, so that the check doesn't depend on what a new player starts with.
    const float keys = Owned(CurrencyType::SilverKey);
    quest.ReceiveRewards();
    EXPECT_EQ(Owned(CurrencyType::SilverKey), keys + 1);
    EXPECT_FALSE(quest.Claimable());
    EXPECT_TRUE(GameCore::UI().GetActiveView<UIReward_Receive>());
}

TEST_F(Quests, Finished_StopCountingAndAnnounceThemselvesInEachScene) {
    // The list keeps filling as events arrive, so it has to be requested before the chests are
    // opened.
    const auto& completed = Heard<DailyQuestGoalCompleteEventArgs>();
    DailyQuest& quest = Listed(Start<DailyQuestMgr>(), OpenTwoChests);
    Start<PlayerQuestMgr>();
    EXPECT_EQ(quest.SaveQuest().State, QuestStateEnum::Active);
    OpenChests(2);
    // The completion that the chest's handler queues reaches the quest line within the same frame.
    EXPECT_EQ(Player().PlayerQuest.GetQuest(FinishDailyQuests)->Goals[0].Tracker, 1.0f);
    // One chest beyond the goal: progress stays at 1 and no second completion is announced.
    OpenChests(1);
    EXPECT_EQ(quest.Progress(), 1.0f);
    EXPECT_THAT(completed, ElementsAre(Field(&DailyQuestGoalCompleteEventArgs::QuestId, OpenTwoChests)));

    NextScene();
    // Listening begins before the manager starts, because it is the start that announces the
    // finished quest again.
    const auto& announced = Heard<QuestChangeStageEventArgs>();
    EXPECT_TRUE(Start<DailyQuestMgr>().HasClaimableQuest());
    Step();
    ASSERT_THAT(announced, SizeIs(1));
    EXPECT_EQ(announced[0].QuestType, QuestType::Daily);
    EXPECT_EQ(announced[0].QuestId, OpenTwoChests);
}

TEST_F(Quests, Daily_AreResetByTheFirstStartAfterMidnight) {
    DailyQuest& quest = Listed(Start<DailyQuestMgr>(), OpenTwoChests);
    OpenChests(2);
    quest.ReceiveRewards();

    RestartAfter(TimeSpan::FromMinutes(1));
    // The day passes while the game runs, after the restart. A manager started now must still show
    // the reward as received; only the restart below clears the quest.
    Engine::VirtualClock::Skip(TimeSpan::FromDays(1));
    EXPECT_TRUE(Listed(Start<DailyQuestMgr>(), OpenTwoChests).ReceiveReward());

    Restart();
    const DailyQuest& fresh = Listed(Start<DailyQuestMgr>(), OpenTwoChests);
    EXPECT_EQ(fresh.Progress(), 0.0f);
    // The reset quest must also count again, and not merely look empty.
    OpenChests(2);
    EXPECT_TRUE(fresh.Claimable());
}

TEST_F(Quests, Sorted_ComeClaimableFirstThenByProgressAndClaimedLast) {
    auto& manager = Start<DailyQuestMgr>();
    OpenChests(2);
    Listed(manager, OpenTwoChests).ReceiveRewards();
    Happen<OpenNewDayEventArgs>();
    Happen<StartChapterEventArgs>();
    // The chapter start gives FightThreeBattles 1 of 3, and this gold lifts SpendGold above that
    // third. The claimed chest quest has full progress and still comes last.
    Happen<ConsumeCurrencyEventArgs>(CurrencyType::Gold, 250.0f);
    EXPECT_THAT(SortedIds(manager), ElementsAre(LogIn, SpendGold, FightThreeBattles, 2, 4, 5, OpenTwoChests));
}

TEST_F(Quests, WithFaultyData_AreLoggedAndLeaveTheOthersRunning) {
    // Each row carries one fault: a goal of 0, no reward, no saved record, and not active. Ids 4
    // to 6 get no row at all, though the manager still looks for them.
    UseRows("DailyQuest", Row(0, "", 0) + "," + Row(1, "", 1, R"("Active": true)", "") + "," + Row(2, "", 1) + "," +
                              Row(3, "", 1, R"("Active": false)"));
    // Has to come after UseRows, whose restart creates matching records, and before the manager
    // starts and looks for them.
    std::erase_if(Player().DailyQuest.Quests, [](const QuestSave& quest) { return quest.Id == 2; });
    auto& manager = Start<DailyQuestMgr>();
    ExpectError("DailyQuest 2 has no record");
    for (int id = 4; id < 7; ++id) {
        ExpectError(fmt::format("DailyQuest {} has no row", id));
    }
    // A goal of 0 must give a progress of 0 and not a division by zero.
    EXPECT_EQ(Listed(manager, 0).Progress(), 0.0f);

    // Quest 1 now has a goal of 1, so a single battle finishes it. Ids 2 and 3 are left out of the
    // list, while the quest with the goal of 0 stays in.
    Happen<StartChapterEventArgs>();
    EXPECT_THAT(SortedIds(manager), ElementsAre(1, 0));
    // With nothing to pay, the claim is logged and opens no reward view, but the quest no longer
    // counts as claimable.
    Listed(manager, 1).ReceiveRewards();
    ExpectError("DailyQuest 1 has no reward");
    EXPECT_FALSE(manager.HasClaimableQuest());
    EXPECT_FALSE(GameCore::UI().GetActiveView<UIReward_Receive>());
}

TEST_F(Quests, Line_CountsEveryStepAtOnceAndShowsThemByPriority) {
    // Only rows 1, 0 and 4 can be reached. Row 2 writes its type in lower case and row 3 is
    // inactive, and both would otherwise come first with priority 0. Rows 0 and 4 share priority
    // 2, so the earlier one leads.
    UseRows("PlayerQuest", Row(0, "Upgrade_Unit", 1, R"("Active": true, "Priority": 2)") + "," +
                               Row(1, "Upgrade_Unit", 1, R"("Active": true, "Priority": 1)") + "," +
                               Row(2, "upgrade_unit", 1, R"("Active": true, "Priority": 0)") + "," +
                               Row(3, "Upgrade_Unit", 1, R"("Active": false, "Priority": 0)") + "," +
                               Row(4, "Upgrade_Unit", 1, R"("Active": true, "Priority": 2)"));
    auto& line = Start<PlayerQuestMgr>();
    // An unfinished step pays nothing.
    line.GetQuest()->ReceiveRewards();
    EXPECT_FALSE(line.GetQuest()->ReceiveReward());
    EXPECT_FALSE(GameCore::UI().GetActiveView<UIReward_Receive>());
    float reported = 0.0f;
    // The listener writes to a local variable, which therefore has to live as long as events are
    // fired.
    line.GetQuest()->OnTrackerChangeValue().Add(Engine::Unowned([&](int, float count) { reported = count; }));
    Happen<UpgradeUnitSuccessEventArgs>();
    EXPECT_EQ(reported, 1.0f);

    // No further event is fired in the loop. The single upgrade above counted for all three steps,
    // so each is claimable as soon as the one before is claimed.
    for (const int id : {1, 0, 4}) {
        ASSERT_FALSE(line.IsAllComplete());
        EXPECT_EQ(line.GetQuest()->Id(), id);
        EXPECT_TRUE(line.GetQuest()->Claimable());
        line.GetQuest()->ReceiveRewards();
    }
    EXPECT_TRUE(line.IsAllComplete());
}

TEST_F(Quests, Achievement_PausesAtATierAndRisesOneTierForEachClaim) {
    // Three rows with the same id make one achievement with three tiers, whose goals are 2, 3 and
    // 4.
    UseRows("Achievement", Row(0, "Open_Chest", 2) + "," + Row(0, "Open_Chest", 3) + "," + Row(0, "Open_Chest", 4));
    const float gems = Owned(CurrencyType::Gem);
    AchievementQuest& first = Listed(Start<AchievementMgr>(), 0);
    // The first tier stops counting at its goal, so the third chest is lost and the tracker stays
    // at 2.
    OpenChests(3);
    EXPECT_EQ(first.SaveQuest().Tracker, 2.0f);
    first.Claim();
    // The second claim must do nothing: the tracker is at 2 and the next goal is 3. Otherwise the
    // level would be 2.
    first.Claim();
    EXPECT_EQ(first.SaveQuest().Level, 1);
    EXPECT_THAT(first.Description()->Params(), ElementsAre("3"));
    OpenChests(1);
    EXPECT_TRUE(first.Claimable());

    // A new scene listens again, though the tier is still unclaimed.
    NextScene();
    AchievementQuest& second = Listed(Start<AchievementMgr>(), 0);
    // The count goes from 3 to 4 while the tier of 3 is still unclaimed. The first claim then
    // moves to the tier of 4, which is full at once, and three tiers at 10 gems make the 30 below.
    OpenChests(1);
    second.Claim();
    EXPECT_TRUE(second.Claimable());
    second.Claim();
    EXPECT_EQ(Owned(CurrencyType::Gem), gems + 30);

    Restart();
    auto& manager = Start<AchievementMgr>();
    // With the last tier claimed, another chest must neither change the progress nor offer a
    // reward again.
    OpenChests(1);
    EXPECT_TRUE(Listed(manager, 0).ReceiveReward());
    EXPECT_EQ(Listed(manager, 0).Progress(), 1.0f);
    EXPECT_FALSE(manager.HasClaimableQuest());
}

TEST_F(Quests, Machine_RefusesItsCurrentStateAndOneThatItLacks) {
    DailyQuest& quest = Listed(Start<DailyQuestMgr>(), OpenTwoChests);
    EXPECT_FALSE(quest.ChangeState<QuestActiveState>());
    // QuestState is the base class and not a state that the machine holds, so it can't be entered.
    // The flag below decides whether a derived current state counts as a match.
    EXPECT_FALSE(quest.ChangeState<QuestState>());
    EXPECT_THAT(LogLines(), IsSupersetOf({HasSubstr("QuestActiveState but it's already"), HasSubstr("Can't find")}));
    EXPECT_TRUE(quest.IsCurrentState<QuestState>(true));
    EXPECT_FALSE(quest.IsCurrentState<QuestState>(false));

    // After both refusals the quest must still be listening: one chest of two gives 0.5.
    OpenChests(1);
    EXPECT_EQ(quest.Progress(), 0.5f);
}
