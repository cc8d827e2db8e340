/*
 * Checks the parts of the battle tutorials and then the second tutorial as a whole. The first
 * tests drive the pointing hand and the raising of objects on their own. The hero lesson starts a
 * wave at an undefended fence, runs frame by frame to a step of the lesson, and disturbs it there
 * with a cast, a defeat or a new battle. The fence, the clock, the buttons and the tutorial's own
 * state tell the outcome.
 */
#include "ui/battle/tutorial/TutorialGuide.h"

#include "battle/ChapterMode.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Layers.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Survey.h"
#include "engine/ui/TouchReceiver.h"
#include "services/App.h"
#include "support/PlayerTest.h"
#include "ui/battle/UIChapter_Main.h"
#include "ui/battle/hud/UIChapter_UltimateHud.h"

using Constant::Tut;
using Engine::Object;
using Engine::Vec2;
using testing::IsEmpty;
using testing::Not;

namespace {

using TutorialPartsTest = GameTest;

TEST_F(TutorialPartsTest, Hand_SlidesInGameTimeAndStartsOverOrStops) {
    auto& hand = Make(R"({"extends": "Tutorial/Hand", "HandTutorial": {"speed": 5}})").RequireComponent<HandTutorial>();
    const auto x = [&hand] { return hand.GetObject().Position().x; };
    Step();

    // Eleven steps reach the middle of the way from 1 to 3. The stopped clock holds the hand
    // there, and at double speed six more steps finish the way, after which the loop is back at 1.
    const Engine::RoutineHandle loop = hand.StartRoutine(hand.Move({1, 0}, {3, 0}, true));
    Step(11);
    EXPECT_NEAR(x(), 2.0f, 0.001f);
    Engine::Time::SetScale(0.0f);
    Step(5);
    EXPECT_NEAR(x(), 2.0f, 0.001f);
    Engine::Time::SetScale(2.0f);
    Step(6);
    EXPECT_EQ(x(), 1.0f);
    loop.Stop();

    const Engine::RoutineHandle once = hand.StartRoutine(hand.Move({1, 0}, {3, 0}, false));
    Wait(1.0f);
    EXPECT_FALSE(once.IsRunning());
    EXPECT_EQ(x(), 3.0f);
}

TEST_F(TutorialPartsTest, Clear_PutsBackWhatWasRaisedAndSkipsWhatIsGone) {
    // One widget has no canvas, one is destroyed before the clearing and one has a canvas of its
    // own at order 7, so Clear has to remove, skip and restore.
    const Object& screen = Make(R"({"Canvas": {}, "children": {
        "Plain": {"Widget": {}}, "Gone": {"Widget": {}}, "Layer": {"Widget": {}, "Canvas": {"sortingOrder": 7}}}})");
    Object& actor = Make(R"({"layer": "Ally", "SortingGroup": {"sortingOrder": 3}, "children": {"Part": {}}})");
    const int allyLayer = actor.Layer();

    RaisedObjects raised;
    for (const std::unique_ptr<Object>& widget : screen.Children()) {
        raised.RayCast(*widget);
        EXPECT_EQ(widget->RequireComponent<Engine::Canvas>().SortingOrder(), 101);
    }
    raised.RayCast(actor);
    raised.ChangeLayer(actor);
    EXPECT_EQ(actor.Child(0).Layer(), Engine::Layers::UI);
    // The step lets the destruction take effect, so Clear meets an entry whose object is gone.
    Engine::Destroy(*screen.Find("Gone"));
    Step();

    raised.Clear();
    EXPECT_FALSE(screen.Find("Plain")->GetComponent<Engine::Canvas>());
    EXPECT_FALSE(screen.GetComponentInChildren<Engine::TouchReceiver>());
    EXPECT_EQ(screen.Find("Layer")->RequireComponent<Engine::Canvas>().SortingOrder(), 7);
    EXPECT_FALSE(screen.Find("Layer")->RequireComponent<Engine::Canvas>().OverridesSorting());
    EXPECT_EQ(actor.Layer(), allyLayer);
    // The child had a different layer from its parent and gets its own back, so one remembered
    // layer for the whole tree would not do.
    EXPECT_EQ(actor.Child(0).Layer(), Engine::Layers::Default);
    EXPECT_EQ(actor.RequireComponent<Engine::SortingGroup>().SortingOrder(), 3);
}

/// The second tutorial's wave has just been started, against a fence that no tower defends.
class HeroLessonTest : public PlayerTest {
protected:
    // The saved progress is set before the battle loads: tutorial 1 done, chapter 1, wave index 3.
    // The manager is made before it too, and starting the wave sets the lesson going.
    HeroLessonTest() {
        App::S()->Init();
        Player().Tutorial.lstComplete = {1};
        Player().ChapterBag.CurrentChapter = 1;
        Player().ChapterBag.GetCurrentChapter()->CurrentWave = 3;
        Make(R"({"TutorialManager": {"guide": "Tutorial/Guide"}})");
        Step();
        EnterBattle();
        Tutorial().Hud()->OnClick_Start();
    }

    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }
    static IHealth& Fence() { return Tutorial().Mode()->FenceReference->Value()->Health(); }

    void EnterBattle() {
        Engine::Scenes::Get().Load(Constant::SCENE_GAME);
        Step(3);
    }

    // Gives up after 1800 frames. The assertion leaves this helper and not the test, which goes on
    // after the failure.
    void RunTo(Tut2Step step) {
        for (int frame = 0; !Tutorial().IsAt(step); ++frame) {
            ASSERT_LT(frame, 30 * 60);
            Step();
        }
    }

    void FellTheFence() {
        // Damage of the full health is enough whatever health is left.
        Fence().Damage(Fence().MaxHealth(), DamageType{});
        Step(5);
        ASSERT_TRUE(Tutorial().Mode()->FenceReference->Value()->IsDead());
    }
};

TEST_F(HeroLessonTest, UndefendedFence_StandsUntilTheUltimateWhichHealsIt) {
    RunTo(Tut2Step::CastUltimate);
    EXPECT_GT(Fence().HealthPercentage(), 0.0f);
    EXPECT_LT(Fence().HealthPercentage(), 1.0f);

    Tutorial().Hud()->UltimateHud().CastSkill();
    EXPECT_EQ(Fence().HealthPercentage(), 1.0f);
    Wait(3.0f);
    EXPECT_FALSE(Tutorial().Mode()->FenceReference->Value()->IsDead());
}

TEST_F(HeroLessonTest, DefeatBeforeTheHero_CallsTheLessonOff) {
    Wait(5.0f);
    FellTheFence();
    Wait(25.0f);
    EXPECT_FALSE(Tutorial().IsRunning(Tut::Tut2));
}

TEST_F(HeroLessonTest, DefeatDuringHisEntrance_LeavesTheClockRunning) {
    RunTo(Tut2Step::HeroAppears);
    FellTheFence();
    Wait(15.0f);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_THAT(Engine::ReachableButtons(), Not(IsEmpty()));
}

TEST_F(HeroLessonTest, LeavingAtTheLastStep_DoesNotLetAnotherWaveCompleteIt) {
    RunTo(Tut2Step::CastUltimate);
    Tutorial().Hud()->UltimateHud().CastSkill();
    EnterBattle();
    // The end of a wave in the second battle must not finish the lesson that was left in the
    // first, so the lesson can still be started.
    GameCore::Event().Fire(this, EndSpawnWaveEventArgs::Create(0, false));
    Step();
    EXPECT_TRUE(Tutorial().ConditionStartTut2());
}

} // namespace
