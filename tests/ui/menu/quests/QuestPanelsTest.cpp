/*
 * Tests the missions window with its daily quests and achievements, and the quest line shown on
 * the home screen. A test prepares the save or the tables, enters the menu, reports play through
 * Happen and then reads rows, texts, lights and balances. Progress made while the window is closed
 * is seen by opening it again. Changed tables are written before a restart, and the menu has to be
 * entered before a view is looked up.
 */
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/EconomyEvents.h"
#include "framework/events/EventMgr.h"
#include "framework/events/ProgressEvents.h"
#include "framework/hosts/BaseScene.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "meta/quests/PlayerQuest.h"
#include "player/rewards/UIReward_Receive.h"
#include "ui/menu/quests/UIMain_Achievement.h"
#include "ui/menu/quests/UIMain_DailyQuest.h"
#include "ui/menu/quests/UIMain_Mission.h"
#include "ui/menu/quests/UIMain_PlayerQuestView.h"
#include "ui/menu/shop/ShopTest.h"

using namespace testing;
using Engine::TimeSpan;

namespace {

// Ids of the shipped daily quests.
constexpr int OpenTwoChests = 0;
// Reaches its goal without an event from a test, so it is already finished once the menu has been
// entered.
constexpr int LogIn = 3;

class QuestPanels : public ShopTest {
protected:
    // Picks the page itself, 0 for the daily quests and 1 for the achievements, so it says nothing
    // about the page that a tap on "Missions" opens.
    void OpenMissions(int tab = 0) {
        GameCore::UI().Show<UIMain_Mission>()->OnClick_MenuTab(tab);
        Wait(0.5f);
    }

    void CloseMissions() {
        GameCore::UI().GetView<UIMain_Mission>()->CloseUI();
        Wait(0.3f);
    }

    template <class Panel>
    static auto& RowOf(int id) {
        const auto* panel =
            GameCore::UI().GetView<UIMain_Mission>()->GetObject().GetComponentInChildren<Panel>(Engine::Search::All);
        auto* row = panel->RowOf(id);
        EXPECT_NE(row, nullptr) << "no row for the quest " << id;
        return *row;
    }

    static auto& DailyRow(int id) { return RowOf<UIMain_DailyQuest>(id); }
    static auto& AchievementRow(int id) { return RowOf<UIMain_Achievement>(id); }

    template <class Row>
    static std::string StyleOf(const Row& row) {
        // The first state that holds wins, so a row that can be claimed is "claim" whatever else
        // it reports.
        return row.IsClaim() ? "claim" : row.IsComplete() ? "complete" : row.IsGoto() ? "go" : "none";
    }

    static int Place(const Engine::Component& row) {
        // Counts from 0 over all children of the parent and matches the row by address, so 0 means
        // the first sibling.
        const auto siblings = row.GetObject().Parent()->Children();
        return static_cast<int>(
            std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == &row.GetObject(); }) -
            siblings.begin());
    }

    template <class Args, class... Fields>
    void Happen(Fields... fields) {
        GameCore::Event().Fire(this, Args::Create(fields...));
        Step();
    }

    static UIMain_PlayerQuestView& QuestView() {
        // The search has to include inactive objects, since the view is also looked up after it
        // has been hidden.
        return *GameCore::UI()
                    .GetView("UIMain_Main")
                    ->GetObject()
                    .GetComponentInChildren<UIMain_PlayerQuestView>(Engine::Search::All);
    }
};

} // namespace

TEST_F(QuestPanels, DailyRow_GoesFromGoToClaimToComplete_AndSinksOnceClaimed) {
    EnterMenu();
    Player().DailyQuest.GetQuest(LogIn)->ReceiveReward = true;
    OpenMissions();
    EXPECT_EQ(StyleOf(DailyRow(OpenTwoChests)), "go");
    EXPECT_THAT(Texts(), IsSupersetOf({"Open 2 chests", "0/2"}));
    CloseMissions();

    Happen<OpenChestSuccessEventArgs>(ChestType::Silver);
    OpenMissions();
    EXPECT_EQ(StyleOf(DailyRow(OpenTwoChests)), "go");
    EXPECT_THAT(Texts(), Contains("1/2"));
    CloseMissions();

    Happen<OpenChestSuccessEventArgs>(ChestType::Golden);
    OpenMissions();
    // The reference outlives the claim: the same row changes its style and moves from the first
    // place towards the end.
    UIMain_DailyQuestRow& row = DailyRow(OpenTwoChests);
    EXPECT_EQ(StyleOf(row), "claim");
    EXPECT_EQ(Place(row), 0);
    EXPECT_TRUE(IsLit("UIMain_Main", "Content/LeftButtons/Missions"));
    const int gems = Balance(CurrencyType::Gem);
    Tap("Claim");
    EXPECT_EQ(StyleOf(row), "complete");
    EXPECT_FALSE(IsLit("UIMain_Main", "Content/LeftButtons/Missions"));
    EXPECT_EQ(Balance(CurrencyType::Gem), gems + 10);
    EXPECT_TRUE(IsOpen<UIReward_Receive>());
    // Below every quest in progress, beside the other claimed one.
    EXPECT_THAT((std::set{Place(row), Place(DailyRow(LogIn))}), ElementsAre(5, 6));

    // Calls the handler directly, past the button, because a claimed row must not pay again
    // however the call arrives.
    row.OnClick_Claim();
    EXPECT_EQ(Balance(CurrencyType::Gem), gems + 10);
}

TEST_F(QuestPanels, Countdown_ShowsMinutesOrHours_AndStopsAtTheReset) {
    EnterMenu();
    // Under an hour the text is minutes and seconds, 307 seconds being 05:07; three hours get an
    // hours field as well.
    const struct {
        TimeSpan left;
        std::string_view shown;
    } cases[] = {{TimeSpan::FromSeconds(5 * 60 + 7), "05:07"}, {TimeSpan::FromHours(3), "03:00:00"}};
    for (const auto& [left, shown] : cases) {
        SCOPED_TRACE(shown);
        // LastResetTime is set ahead of the clock, and the text counts down to it.
        Player().DailyQuest.LastResetTime = TimeStamp(Engine::TrustedClock::UtcNow() + left);
        OpenMissions();
        EXPECT_THAT(Texts(), Contains(fmt::format("Time left: {}", RichTextColorHelper::ToRichTextGreenLight(shown))));
        CloseMissions();
    }

    // Once the reset is due the countdown stands still, and the quests wait for the next start of the game.
    const auto resetIn = [](TimeSpan span) {
        Player().DailyQuest.LastResetTime = TimeStamp(Engine::TrustedClock::UtcNow() + span);
    };
    resetIn(TimeSpan::FromSeconds(1.5));
    OpenMissions();
    // Opening takes 0.5 seconds and this wait 2.5, together well past the 1.5 seconds that were
    // left.
    Wait(2.5f);
    const std::string atZero = fmt::format("Time left: {}", RichTextColorHelper::ToRichTextGreenLight("00:00"));
    EXPECT_THAT(Texts(), Contains(atZero));
    // A new reset time must not revive the stopped countdown while the window stays open.
    resetIn(TimeSpan::FromHours(1));
    Wait(2.0f);
    EXPECT_THAT(Texts(), Contains(atZero));
    // Still finished, so passing zero did not reset the quests.
    EXPECT_EQ(Player().DailyQuest.GetQuest(LogIn)->State, QuestStateEnum::Success);
}

TEST_F(QuestPanels, Go_FollowsTheQuestsLinkAndClosesTheMissions_OrSaysComingSoon) {
    EnterMenu();
    OpenMissions();
    DailyRow(OpenTwoChests).OnClick_Goto();
    Wait(0.5f);
    EXPECT_FALSE(IsOpen<UIMain_Mission>());
    EXPECT_TRUE(IsOpen<UIMain_Shop>());

    // A quest whose id names no place in the menu.
    EnterMenu();
    DailyQuest& quest = *BaseScene::S()->DailyQuestMgr()->ActiveQuests().back();
    quest.SetId(9);
    OpenMissions();
    DailyRow(9).OnClick_Goto();
    Step();
    EXPECT_TRUE(IsOpen<UIMain_Mission>());
    EXPECT_THAT(Texts(), Contains("Coming soon!"));
}

TEST_F(QuestPanels, AchievementRow_ClaimsOneTierAtATime_UntilComplete) {
    // Two rows with the same id are two tiers of one achievement. The tracker of 120 in the save
    // below passes both goals, 50 and 100, and still each tier has to be claimed on its own.
    WriteContent("tables/Achievement.json", R"({"rows": [
        {"Id": 0, "Type": "Win_Battle", "Desc": "Quest/WinBattles", "Active": true, "Goal": 50, "Param": "", "LootParams": ["Currency;Gem;20"]},
        {"Id": 0, "Type": "Win_Battle", "Desc": "Quest/WinBattles", "Active": true, "Goal": 100, "Param": "", "LootParams": ["Stamina;5"]}]})");
    RestartWithSave(
        R"({"Tutorial": {"lstComplete": [1, 2]}, "Achievement": {"Achievements": [{"Id": 0, "Tracker": 120}]}})");
    Player().DailyReward.GetDay(0)->SetTaken(true);
    Offer(WelcomeGift).FirstShow = true;
    EnterMenu();
    EXPECT_TRUE(IsLit("UIMain_Main", "Content/LeftButtons/Missions"));
    OpenMissions(1);
    UIMain_AchievementRow& row = AchievementRow(0);
    EXPECT_THAT(Texts(), IsSupersetOf({"Win 50 battles", "120/50"}));
    EXPECT_EQ(StyleOf(row), "claim");
    EXPECT_TRUE(IsLit("UIMain_Mission", "Board/Content/Tabs/Achievements"));

    const int gems = Balance(CurrencyType::Gem);
    // Pays the first tier's 20 gems and moves the row on to the goal of 100, which 120 also meets,
    // so it stays claimable.
    row.OnClick_Claim();
    EXPECT_EQ(StyleOf(row), "claim");
    EXPECT_EQ(Balance(CurrencyType::Gem), gems + 20);
    EXPECT_THAT(Texts(), IsSupersetOf({"Win 100 battles", "120/100"}));

    // The second tier's reward is of another kind, and has a slot of its own.
    const auto slots = [&row] { return row.GetObject().GetComponentsInChildren<UIItemSlot>(Engine::Search::All); };
    // The frame lets the first tier's slot go before the slots are counted.
    Step();
    ASSERT_EQ(slots().size(), 1u);
    EXPECT_EQ(slots()[0]->GetObject().Name(), "StaminaSlot");
    const int stamina = Player().Stamina.Amount;
    row.OnClick_Claim();
    EXPECT_EQ(StyleOf(row), "complete");
    EXPECT_EQ(Player().Stamina.Amount, stamina + 5);
    EXPECT_THAT(Texts(), Contains("120/100"));
    EXPECT_FALSE(IsLit("UIMain_Mission", "Board/Content/Tabs/Achievements"));
}

TEST_F(QuestPanels, Missions_OpenOnTheFirstTab_AndShowOnePageAtATime) {
    EnterMenu();
    Tap("Missions");
    Wait(0.5f);
    ASSERT_TRUE(IsOpen<UIMain_Mission>());
    // "Visit your hold" stands for the daily page and "Win 3 battles" for the achievements;
    // finding one without the other shows that a single page is open.
    EXPECT_THAT(Texts(), IsSupersetOf({"Daily Quests", "Visit your hold"}));
    EXPECT_THAT(Texts(), Not(Contains("Win 3 battles")));
    EXPECT_TRUE(IsLit("UIMain_Mission", "Board/Content/Tabs/Daily"));
    EXPECT_FALSE(IsLit("UIMain_Mission", "Board/Content/Tabs/Achievements"));

    Tap("Achievements");
    EXPECT_THAT(Texts(), IsSupersetOf({"Achievements", "Win 3 battles"}));
    EXPECT_THAT(Texts(), Not(Contains("Visit your hold")));

    // Tab 2 shows neither page. Closing from there checks that the window comes back on the first
    // tab, not on the last one used.
    GameCore::UI().GetView<UIMain_Mission>()->OnClick_MenuTab(2);
    Step();
    EXPECT_THAT(Texts(), Not(AnyOf(Contains("Daily Quests"), Contains("Win 3 battles"), Contains("Visit your hold"))));

    CloseMissions();
    Tap("Missions");
    Wait(0.5f);
    EXPECT_THAT(Texts(), Contains("Visit your hold"));
}

TEST_F(QuestPanels, PlayerQuest_PaysOnlyAFinishedStep_AndHidesWhenTheLineIsDone) {
    EnterMenu();
    UIMain_PlayerQuestView& view = QuestView();
    EXPECT_THAT(Texts(), IsSupersetOf({"Clear wave 3 of chapter 1", "0/1"}));
    const int gold = Balance(CurrencyType::Gold);
    view.OnClick_Reward();
    Step();
    EXPECT_EQ(Balance(CurrencyType::Gold), gold);
    EXPECT_FALSE(IsOpen<UIReward_Receive>());

    // However often the step is announced, the view hears its count once.
    for (int time = 0; time < 3; ++time) {
        Happen<QuestChangeStageEventArgs>(1, QuestType::Player, QuestStateEnum::Success);
    }
    // Subscribing anew on each announcement would give more than 1 here, and the view would then
    // handle one change several times.
    EXPECT_EQ(view.Shown()->OnTrackerChangeValue().Count(), 1);

    // The event counts from 0, so chapter 0 and wave 2 are the quest's "wave 3 of chapter 1".
    Happen<CompleteWaveEventArgs>(0, 2);
    Step();
    EXPECT_THAT(Texts(), Contains("1/1"));
    view.OnClick_Reward();
    EXPECT_EQ(Balance(CurrencyType::Gold), gold + 100);
    EXPECT_TRUE(IsOpen<UIReward_Receive>());
    EXPECT_THAT(Texts(), Contains("Clear chapter 1"));

    Engine::Localization::Get().SetLanguage("German");
    Step();
    EXPECT_THAT(Texts(), Contains(Engine::FormatList(Engine::Translate("Quest/ClearChapter"), {{"1"}})));

    // With no step left to pay, the view is inactive as soon as the menu is entered, and a later
    // wave does not bring it back.
    for (QuestSave& step : Player().PlayerQuest.Quests) {
        step.ReceiveReward = true;
    }
    EnterMenu();
    EXPECT_FALSE(QuestView().GetObject().IsActive());
    Happen<CompleteWaveEventArgs>(0, 4);
    Step();
    EXPECT_FALSE(QuestView().GetObject().IsActive());
}

TEST_F(QuestPanels, DailyRowWithoutAReward_IsLoggedAndPaysNothing) {
    std::string rows;
    for (int id = 0; id < 8; ++id) {
        // The text passes through fmt, so literal braces are doubled. Id 3 gets an empty
        // LootParams, the seven others 10 gems, and each row but the first starts with a comma to
        // keep the JSON valid.
        rows += fmt::format(R"({}{{"Id": {}, "Type": "", "Desc": "Quest/LogIn", "Active": true, "Goal": 1, "Param": "",
                              "LootParams": [{}]}})",
                            id == 0 ? "" : ",", id, id == LogIn ? "" : R"("Currency;Gem;10")");
    }
    WriteContent("tables/DailyQuest.json", fmt::format(R"({{"rows": [{}]}})", rows));
    RestartWithSave(R"({"Tutorial": {"lstComplete": [1, 2]}})");
    Player().DailyReward.GetDay(0)->SetTaken(true);
    Offer(WelcomeGift).FirstShow = true;
    EnterMenu();
    OpenMissions();
    // Opening the window and claiming each log a message of their own, so each is checked right
    // after its step.
    ExpectError("DailyQuest 3 has no reward to show");
    UIMain_DailyQuestRow& row = DailyRow(LogIn);
    ASSERT_EQ(StyleOf(row), "claim");
    const int gems = Balance(CurrencyType::Gem);
    row.OnClick_Claim();
    ExpectError("DailyQuest 3 has no reward");
    EXPECT_EQ(Balance(CurrencyType::Gem), gems);
    EXPECT_FALSE(IsOpen<UIReward_Receive>());
    EXPECT_EQ(StyleOf(DailyRow(OpenTwoChests)), "go");
}
