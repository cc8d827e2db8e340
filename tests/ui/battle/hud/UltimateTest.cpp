/*
 * Checks the hero's ultimate button in its three looks, Ready, Cooling and Locked, and what a cast
 * does to the cooldown and the tutorial. The constructor enters chapter 0, sets the hero's
 * cooldown and starts the wave. Tests then cast by tapping or by calling the button's part
 * directly, and read the look through OnShow.
 */
#include "battle/tutorial/TutorialManager.h"
#include "ui/battle/hud/HudTest.h"
#include "ui/battle/hud/UIChapter_UltimateHud.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int Ultimate = UIChapter_UltimateHud::UltimateSkillId;

class UltimateTest : public HudTest {
protected:
    /// The hero has arrived when the wave begins, and his cooldown is 2 seconds.
    UltimateTest() {
        Enter(0);
        Hero().Stat().SetBaseValue(StatKey::CooldownModifier, 2.0f);
        Wait(0.5f);
        StartWave();
    }

    static Actor& Hero() { return *Mode().HeroReference->Value(); }
    // Chapter 0 shows no speed button, so during a wave the pause button and the ultimate are all
    // that is left.
    static auto Shows(const char* look) { return ElementsAre("Pause", look); }
};

TEST_F(UltimateTest, Cast_CoolsDownInGameTime_WhileTheButtonIsOnShow) {
    Tap("Ready");
    Step(3);
    EXPECT_TRUE(Hero().SkillCaster().GetSkillById(Ultimate)->IsExecuting());
    Tap("Cooling");
    EXPECT_THAT(Texts(), Contains(Engine::Translate("General/Ultimate is on cooldown")));

    Engine::Object& part = Hub().UltimateHud().GetObject();
    // Two seconds hidden would use up the whole cooldown if it ran then. Afterwards, at double
    // speed, 0.8 seconds count as 1.6 and leave it cooling, and 0.2 more bring it to 2.0 and
    // ready.
    part.SetActive(false);
    Wait(2.0f);
    part.SetActive(true);
    Mode().TimeScale->SetValue(2.0f);
    Wait(0.8f);
    EXPECT_THAT(OnShow(), Shows("Cooling"));
    Wait(0.2f);
    EXPECT_THAT(OnShow(), Shows("Ready"));
}

TEST_F(UltimateTest, RefusedCast_CostsNoCooldown_AndStillTellsTheTutorial) {
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.Data().curTut = 2;
    tutorial.Data().curStep = static_cast<int>(Tut2Step::CastUltimate);
    // The lock makes the caster refuse the skill. The button must stay ready, yet the tutorial
    // still moves from CastUltimate to Fight, so a refusal cannot hold the player at that step.
    Hero().SkillCaster().SetLockSkill(Ultimate, true);
    Tap("Ready");
    EXPECT_THAT(OnShow(), Shows("Ready"));
    EXPECT_TRUE(tutorial.IsAt(Tut2Step::Fight));
}

TEST_F(UltimateTest, SkillThatIsAlreadyQueued_StartsTheCooldown) {
    // The skill is requested from the caster first, so the button's own cast meets one that is
    // already waiting and must still begin to cool.
    Hero().SkillCaster().ForceCastSkillById(Ultimate);
    Hub().UltimateHud().CastSkill();
    EXPECT_THAT(OnShow(), Shows("Cooling"));
}

TEST_F(UltimateTest, WithoutAHero_ItIsLocked_UntilTheTutorialBringsOne) {
    // With only the first tutorial complete the battle has no hero yet. The constructor's battle
    // was loaded with both complete, so the scene has to be entered again.
    TutorialManager::Instance().Data().lstComplete = {1};
    Enter(0);
    StartWave();
    Tap("Locked");
    EXPECT_THAT(Texts(), Contains(Engine::Translate("General/Unlock hero at chapter 2")));

    Hub().UltimateHud().ShowCDT(1.0f);
    EXPECT_THAT(OnShow(), Shows("Ready"));
}

} // namespace
