/*
 * Leads the tutorial manager through its lessons by calling its checks and firing the events that
 * the screens would send. Two copies of the progress matter: Tutorial().Data() is the running one,
 * while Player().Tutorial is the saved one and changes when a tutorial is finished. The tests
 * compare the two at chosen moments, and also try calls that come too early.
 */
#include "battle/tutorial/TutorialManager.h"

#include "battle/ChapterTest.h"
#include "engine/scene/World.h"

using Constant::Tut;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class TutorialManagerTest : public ChapterTest {
protected:
    // The progress sits in the shared instance, so it is cleared before each test sets up its own.
    TutorialManagerTest() { Tutorial().Data() = {}; }

    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }
};

TEST_F(TutorialManagerTest, FirstTutorial_FollowsThePlayerAndIsSavedOnlyAtItsEnd) {
    // With the first troop out of its slot the battle starts without a hero, which is checked
    // below.
    Player().Asset.GetTroop("00")->war = CardSave::NoSlot;
    SetWaves({{.wave = 0}, {.wave = 1}});
    StartBattle();
    const auto& steps = Heard<TutorialNextStepEventArgs>();
    std::vector<int> captions;
    int refusals = 0;
    Tutorial().OnPurchasesLeft().Add({this, [&captions](int left) { captions.push_back(left); }});
    Tutorial().OnDropRefused().Add({this, [&refusals] { ++refusals; }});
    EXPECT_FALSE(Mode().HeroReference->Value());
    ASSERT_TRUE(Tutorial().ConditionStartTut1());
    Deliver<TutorialStartTutEventArgs>(Tut::Tut1);

    // Both calls come before the purchases and must do nothing. The count of one refusal further
    // down proves that this early failure was not reported.
    Tutorial().CheckMergeTowerSuccess();
    Tutorial().OnDropTowerFailure();
    Buy();
    Buy();
    EXPECT_THAT(Towers(), ElementsAre("00 at 0,1", "00 at 0,2"));
    Tutorial().OnDropTowerFailure();
    EXPECT_EQ(refusals, 1);

    Tutorial().CheckMergeTowerSuccess();
    Mode().Wood->SetValue(36.0f);
    Tutorial().CheckDrop2NodeSuccess();
    for (int bought = 0; bought < 3; ++bought) {
        EXPECT_TRUE(Tutorial().IsAt(Tut1Step::BuyMore));
        Buy();
    }
    EXPECT_THAT(captions, ElementsAre(3, 2, 1));
    EXPECT_THAT(Towers().back(), testing::StartsWith("10"));

    StartWave();
    // The wave has started but the lessons are not finished, so the saved progress still shows no
    // tutorial.
    EXPECT_EQ(Player().Tutorial.curTut, 0);
    ClearWave();
    Deliver<TutorialCompleteTutEventArgs>(Tut::Tut1);
    EXPECT_THAT(steps, SizeIs(6));
    EXPECT_THAT(Player().Tutorial, testing::FieldsAre(1, 7, ElementsAre(1)));
}

TEST_F(TutorialManagerTest, SecondTutorial_ReplacesItsWaveAndBringsTheHero) {
    // The second tutorial needs the first one done, and belongs to wave 3 of chapter 1.
    Tutorial().Data().lstComplete = {1};
    Player().ChapterBag.CurrentChapter = 1;
    Record().CurrentWave = 3;
    // The tutorial's own wave brings four enemies at once, so their number tells it apart from the
    // wave set below.
    WriteContent("tables/ChapterX.json", R"({"rows": [{"ChapterId": 1, "WaveId": 3, "EnemyId": ["0,0"], "Amount": [4],
        "SpawnInterval": [0], "NextDelay": [0], "ExpGain": 0, "WoodGain": 0}]})");
    SetWaves({{.wave = 3}, {.wave = 4}}, 1);
    StartBattle();
    const auto& cutIns = Heard<AppearHeroEventArgs>();
    // Sent before the hero's cut-in, this event must not bring him. The same event after the
    // cut-in does.
    Deliver<HideNewHeroEventArgs>();
    StartWave();
    Wait(12.8f);
    EXPECT_THAT(Enemies(), SizeIs(4));
    EXPECT_THAT(cutIns, IsEmpty());
    EXPECT_FALSE(Mode().HeroReference->Value());

    // The cut-in must come between 12.8 and 13.1 seconds after the start.
    Wait(0.3f);
    ASSERT_THAT(cutIns, SizeIs(1));
    EXPECT_EQ(cutIns.front().id, "0");
    Deliver<HideNewHeroEventArgs>();
    EXPECT_TRUE(Mode().HeroReference->Value());

    // Neither check ends the tutorial. It runs on until the wave is cleared, and is saved then.
    Tutorial().CheckHeroAppeared();
    Tutorial().CheckSkillNewHero();
    EXPECT_TRUE(Tutorial().IsRunning(Tut::Tut2));
    ClearWave();
    EXPECT_THAT(Player().Tutorial, testing::FieldsAre(2, 4, ElementsAre(1, 2)));
}

TEST_F(TutorialManagerTest, SecondManager_GivesWayToTheOneThatHoldsTheProgress) {
    // The step serves as a mark: a manager with fresh progress would not show 4.
    Tutorial().Data().curStep = 4;
    ChangeScene();
    Make(R"({"TutorialManager": {}})");
    Step();

    EXPECT_THAT(Engine::World::Get().FindAll<TutorialManager>(), SizeIs(1));
    EXPECT_EQ(Tutorial().Data().curStep, 4);
}

} // namespace
