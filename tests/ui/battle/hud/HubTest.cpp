/*
 * Drives the battle screen through waves, held towers, alerts, lane unlocks, confirmations and
 * results, and checks which buttons are on show, how fast the clock runs and what a battle leaves
 * behind. Every test starts from the fixture's battle, the chapter with id 1 at its second wave
 * with one tower bought, though some then enter another. Deliver fires an event and steps one
 * frame, and OnShow then lists the active buttons, with the sell zone last. Waits still pass while
 * the time scale is 0, so they tell real-time behaviour from game-time behaviour.
 */
#include "battle/tutorial/TutorialManager.h"
#include "engine/storage/Preferences.h"
#include "ui/battle/BattleWood.h"
#include "ui/battle/hud/Afterimages.h"
#include "ui/battle/hud/ConfirmationHuds.h"
#include "ui/battle/hud/HudTest.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class HubTest : public HudTest {
protected:
    HubTest() {
        Enter(1);
        // PickUpTower and LetTowerGo index the storage at 0, so a tower has to be bought before
        // any test uses them.
        Tap("Buy");
    }

    void PickUpTower() { Deliver<SelectedTowerEventArgs>((*Mode().TowerStorage)[0]); }
    void LetTowerGo() { Deliver<DeselectedTowerEventArgs>((*Mode().TowerStorage)[0]); }

    /// Game time stands still afterwards, as it does under the wave's pop-up.
    void EndWave(bool isFinal = false) {
        Deliver<EndSpawnWaveEventArgs>(1, isFinal);
        // The clock stops after the event's own frame, so whatever the screen still has to do
        // about the wave's end must count real time.
        Engine::Time::SetScale(0.0f);
    }
};

TEST_F(HubTest, Wave_BeginsAfterItsBanner_AndTheButtonsReturnTwoRealSecondsAfterItsEnd) {
    // The list is live: taken before the tap, it is still empty after 1.0 second and holds one
    // event after 1.8.
    const auto& waves = Heard<StartSpawnWaveEventArgs>();
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Buy", "StartWave"));
    EXPECT_THAT(Texts(), Contains("Chapter 2 - Wave 1/7"));

    Tap("StartWave");
    Wait(1.0f);
    EXPECT_THAT(Texts(), Contains("Wave 2"));
    EXPECT_THAT(OnShow(), ElementsAre("Pause"));
    EXPECT_TRUE(waves.empty());

    Wait(0.8f);
    EXPECT_EQ(waves.size(), 1u);
    // Contains compares whole texts, so "Wave 2" matches the banner alone and not the longer
    // chapter line that ends in 2/7.
    EXPECT_THAT(Texts(), AllOf(Contains("Chapter 2 - Wave 2/7"), Not(Contains("Wave 2"))));
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "SpeedX1", "Ready"));

    EndWave();
    // 1.9 seconds fall just short of the two and 2.1 just past them; the speed button is already
    // gone in the first check.
    Wait(1.9f);
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Ready"));
    Wait(0.2f);
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Buy", "StartWave"));
}

TEST_F(HubTest, HeldTower_ShowsTheSellZone_InPlaceOfBuyAndStart) {
    PickUpTower();
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Sell"));
    LetTowerGo();
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Buy", "StartWave"));

    // The same hold during a wave has to give back the wave's buttons, not those shown between
    // waves.
    StartWave();
    PickUpTower();
    EXPECT_THAT(OnShow(), Contains("Sell"));
    LetTowerGo();
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "SpeedX1", "Ready"));
}

TEST_F(HubTest, HiddenButtons_ShrinkAway_AlsoWhileTheBattleStandsStill) {
    const Engine::Object& afterimages = Part<Afterimages>().GetObject();
    EXPECT_TRUE(afterimages.Children().empty());
    PickUpTower();
    // The clock stops before the shrinking has run, so the two images, for Buy and StartWave, can
    // disappear within 0.3 seconds only if they ignore the time scale.
    Engine::Time::SetScale(0.0f);
    Step();
    EXPECT_EQ(afterimages.Children().size(), 2u);
    Wait(0.3f);
    EXPECT_TRUE(afterimages.Children().empty());
}

TEST_F(HubTest, FirstTutorial_AllowsNoSaleUntilItsWave) {
    TutorialSave& progress = TutorialManager::Instance().Data();
    progress.curTut = 1;
    // Times demands an exact count: no sell zone at step 6, one at step 7. The step is set before
    // the pick-up so that the screen meets it when the tower is lifted.
    for (const auto& [step, sells] : {std::pair(6, 0), std::pair(7, 1)}) {
        progress.curStep = step;
        PickUpTower();
        EXPECT_THAT(OnShow(), Contains("Sell").Times(sells));
        LetTowerGo();
    }
}

TEST_F(HubTest, SpeedButton_Toggles_AndHidesForAnAlert) {
    StartWave();
    Tap("SpeedX1");
    EXPECT_EQ(Engine::Time::Scale(), 2.0f);

    Deliver<ShowAlertEventArgs>();
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Ready"));
    Deliver<HideAlertEventArgs>();
    // The button comes back under its double-speed name, which shows that the alert hid it without
    // resetting the chosen speed.
    Tap("SpeedX2");
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "SpeedX1", "Ready"));
}

TEST_F(HubTest, FirstChapter_NeverShowsTheSpeed_AndTheLastWaveBringsNoButtonsBack) {
    Enter(0);
    StartWave();
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Ready"));
    EndWave(true);
    // 2.2 seconds pass the moment at which an ordinary wave's end brings Buy and StartWave back.
    Wait(2.2f);
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Ready"));
}

TEST_F(HubTest, LaneUnlock_HidesTheButtons_AndRestoresThemAsTheyWere) {
    // With the pause button switched off beforehand, a restore that simply turned everything on
    // would be caught by the last check.
    Hub().PauseObject().SetActive(false);
    Deliver<ShowUnlockLaneEventArgs>();
    EXPECT_THAT(OnShow(), ElementsAre());
    Deliver<HideUnlockLaneEventArgs>();
    EXPECT_THAT(OnShow(), ElementsAre("Buy", "StartWave"));
}

TEST_F(HubTest, WaveStartedEarly_IsNotUndoneByTheLastWavesEnd) {
    StartWave();
    EndWave();
    // The handler is called directly because the start button is not on show during the two
    // seconds after a wave. The wait then runs past the delayed return, which must not bring Buy
    // and StartWave into the new wave.
    Hub().OnClick_Start();
    Wait(2.2f);
    EXPECT_THAT(OnShow(), ElementsAre("Pause", "Ready"));
}

TEST_F(HubTest, WaveStartedDuringAnUnlock_IsNotUndoneByItsEnd) {
    Deliver<ShowUnlockLaneEventArgs>();
    // Lifting a tower and letting it go brings the start button back in the middle of the unlock.
    // The unlock's end must then respect the started wave instead of restoring what it hid.
    PickUpTower();
    LetTowerGo();
    Tap("StartWave");
    Deliver<HideUnlockLaneEventArgs>();
    EXPECT_THAT(OnShow(), ElementsAre("Pause"));
}

TEST_F(HubTest, Victory_StandsWhenTheFenceFallsInTheSameFrame) {
    Core::EventMgr& events = GameCore::Event();
    // These two are fired without a step, and Deliver steps only after the third, so win, revival
    // and loss all meet in one frame.
    events.Fire(this, GameWinEventArgs::Create(1, 6));
    events.Fire(this, ShowRevialEventArgs::Create());
    Deliver<GameLoseEventArgs>();
    EXPECT_THAT(GameCore::UI().ActivePopupView(), ElementsAre(GameCore::UI().GetView("UIChapter_Victory")));
}

TEST_F(HubTest, RevivesWood_IsPaidOnceInTheNextBattle) {
    BattleWood::CarryOver(70);
    // The first battle gets 50 + 70 = 120 wood. The second gets its plain 50, because the stored
    // amount is removed once it has been paid.
    for (const float wood : {120.0f, 50.0f}) {
        Enter(1);
        Wait(3.0f);
        EXPECT_EQ(Wood().Value(), wood);
        EXPECT_FALSE(Engine::Preferences::Has("wood_revial"));
    }
}

TEST_F(HubTest, Confirmations_ResumeAtTheOldSpeed_OrGiveTheBattleUp) {
    // Opens a question over the battle, checks that it holds the clock at 0, and answers it. The
    // two steps leave time for the closing or the scene change to take effect.
    const auto ask = [this](ConfirmationHud& question, std::string_view answer) {
        question.GetObject().SetActive(true);
        question.Show(Hub());
        Wait(0.3f);
        EXPECT_EQ(Engine::Time::Scale(), 0.0f);
        Tap(answer);
        Step(2);
    };
    // A speed other than 1 shows that "No" returns to the chosen speed and not to the default.
    Mode().TimeScale->SetValue(2.0f);
    ask(Part<UIChapter_QuitHud>(), "No");
    EXPECT_EQ(Engine::Time::Scale(), 2.0f);

    ask(Part<UIChapter_ReplayHud>(), "Yes");
    EXPECT_THAT(Texts(), Contains("Chapter 2 - Wave 0/7"));

    // The replay has put the chapter back to wave 0, so it is entered anew at wave 1 to make the
    // reset by quitting visible.
    Enter(1);
    ask(Part<UIChapter_QuitHud>(), "Yes");
    EXPECT_EQ(Engine::Scenes::Get().ActiveName(), "Main");
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(Player().ChapterBag.GetCurrentChapter()->CurrentWave, 0);
}

} // namespace
