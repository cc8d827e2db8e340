/*
 * Tests the goal classes one by one, without relying on the parameters in the quest table. The
 * fixture puts a goal into a daily quest, prepares it with the test's own parameter and target,
 * and lets it listen. The tests then fire events and read its tracker, which shows what the
 * parameter lets through, how a recount behaves and what happens to text that can't be read.
 */
#include "meta/quests/QuestTest.h"
#include "meta/quests/goals/BattleGoals.h"
#include "meta/quests/goals/MenuGoals.h"

using namespace testing;

namespace {

class QuestGoals : public QuestTest {
protected:
    /// A listening goal of that class, in the first daily quest.
    BaseQuestGoal& Listening(std::string_view goalClass, std::string params, int target = 1000) {
        // The path "." makes the goal on this same object the quest's only one.
        Engine::Object& object = Make(fmt::format(
            R"({{"extends": "Quests/DailyQuest", "DailyQuest": {{"goals": ["."]}}, "{}": {{}}}})", goalClass));
        auto& quest = object.RequireComponent<DailyQuest>();
        auto& goal = object.RequireComponent<BaseQuestGoal>();
        quest.Init();
        // Init sets the goal up from the quest's own data, so it is stopped and prepared anew
        // before it listens. The default target of 1000 lies above every count in the table of
        // cases, so no goal there finishes early.
        goal.Deactivate();
        goal.Prepare(quest, target, std::move(params), 0.0f);
        goal.Activate();
        return goal;
    }

    // Holds matching events beside near misses, such as another chapter, currency, chest or ad
    // placement, so a filter that is too wide or too narrow changes a count. A new event here can
    // shift the expected numbers of several goals.
    void HappenEverything() {
        Happen<CompleteWaveEventArgs>(0, 4);
        Happen<CompleteWaveEventArgs>(1, 4);
        Happen<GameWinEventArgs>(0, 4);
        Happen<GameWinEventArgs>(0, 5);
        Happen<GameLoseEventArgs>();
        Happen<MergeTowerSuccessEventArgs>(TowerType::Tanker, 2);
        Happen<ConsumeCurrencyEventArgs>(CurrencyType::Gold, 250.0f);
        Happen<ConsumeCurrencyEventArgs>(CurrencyType::Gem, 7.0f);
        Happen<OpenChestSuccessEventArgs>(ChestType::Silver);
        Happen<OpenChestSuccessEventArgs>(ChestType::Golden);
        Happen<BuyOfferEventArgs>();
        Happen<UpgradeUnitSuccessEventArgs>();
        Happen<ClaimOfflineRewardEventArgs>();
        Happen<DailyQuestGoalCompleteEventArgs>(-1);
        Happen<DailyQuestGoalCompleteEventArgs>(0);
        Happen<WatchAdSuccessEventArgs>(AdType::Rewarded, "R_StaminaRecharge");
        Happen<WatchAdSuccessEventArgs>(AdType::Rewarded, "R_Other");
    }
};

} // namespace

TEST_F(QuestGoals, CountOnlyWhatTheirParameterLetsThrough) {
    std::vector<CardSave>& cards = Player().Asset.troops;
    // Two cards at level 2 or above give UpgradeUnitToLevelGoal its 2. The card unlocked below
    // joins the two that a new player owns, which makes 3 for CollectUnitGoal.
    cards[0].level = 3;
    cards[1].level = 2;
    cards[3].isLock = false;
    // Columns are the goal class, its parameter and the expected tracker. Merge levels count from
    // one in the parameter and from zero in the event, so the event's 2 matches "3". An empty
    // parameter accepts any chest or card, but no merge and no currency. ConsumeCurrencyGoal adds
    // up amounts, hence 250 from one event.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"ChapterCompleteGoal", "1,5", 2}, {"ChapterCompleteGoal", "2,6", 0},
        {"ChapterVictoryGoal", "", 2},     {"ChapterLoseGoal", "", 1},
        {"MergeTowerGoal", "3", 1},        {"MergeTowerGoal", "2", 0},
        {"MergeTowerGoal", "", 0},         {"ConsumeCurrencyGoal", "Gold", 250},
        {"ConsumeCurrencyGoal", "", 0},    {"OpenChestGoal", "", 2},
        {"OpenChestGoal", "Golden", 1},    {"CollectUnitGoal", "", 3},
        {"CollectUnitGoal", "Epic", 1},    {"UpgradeUnitToLevelGoal", "2", 2},
        {"ClaimOfflineRewardGoal", "", 1}, {"DailyQuestCompleteGoal", "", 1},
        {"WatchAdsGoal", "", 2},           {"WatchStaminaAdsGoal", "", 1},
    };
    for (const auto& [goalClass, params, count] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", goalClass, params));
        BaseQuestGoal& goal = Listening(goalClass, params);
        HappenEverything();
        EXPECT_EQ(goal.Tracker(), count);

        // The same events once more: a goal that stayed subscribed would raise its tracker. It
        // also keeps this goal out of the next case.
        goal.Deactivate();
        HappenEverything();
        EXPECT_EQ(goal.Tracker(), count);
    }
}

TEST_F(QuestGoals, Recount_CompletesAtEachStepFromTheTargetOnAndNeverFalls) {
    const auto& completed = Heard<DailyQuestGoalCompleteEventArgs>();
    // Two cards are owned against a target of 1, and the counts 1 and 2 each report a completion.
    BaseQuestGoal& goal = Listening("CollectUnitGoal", "", 1);
    Happen<BuyOfferEventArgs>();
    EXPECT_THAT(completed, SizeIs(2));

    // Only one card is left to count, and the goal is made to count again by its activation and by
    // the event. The tracker must keep its 2.
    Player().Asset.troops[0].isLock = true;
    goal.Activate();
    Happen<BuyOfferEventArgs>();
    EXPECT_EQ(goal.Tracker(), 2.0f);
}

TEST_F(QuestGoals, UnreadableParameter_IsLoggedAndCountsNothing) {
    const BaseQuestGoal& chests = Listening("OpenChestGoal", "Wooden");
    ExpectError(R"(DailyQuest 0: its OpenChestGoal cannot read the Param "Wooden")");
    // A chest is named by the whole text.
    const BaseQuestGoal& listed = Listening("OpenChestGoal", "Golden,Silver");
    ExpectError(R"(OpenChestGoal cannot read the Param "Golden,Silver")");
    // The parameter needs a chapter and a wave, and here the second number is missing.
    const BaseQuestGoal& waves = Listening("ChapterCompleteGoal", "1");
    Happen<OpenChestSuccessEventArgs>(ChestType::Silver);
    Happen<OpenChestSuccessEventArgs>(ChestType::Golden);
    Happen<CompleteWaveEventArgs>(0, 0);
    ExpectError("ChapterCompleteGoal cannot read");
    EXPECT_EQ(chests.Tracker() + listed.Tracker() + waves.Tracker(), 0.0f);
}
