/*
 * Tests the cut-ins that stop the battle to present a boss, an elite or a hero. The alert is shown
 * with its threat beforehand and waits until an enemy with the matching tag is born, which
 * BearEnemy imitates with a bare actor. The battle runs at double speed, so a resumed clock must
 * read 2, and the recorded show and hide events tell how often the alert ran.
 */
#include "battle/units/actors/Actor.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/CombatEvents.h"
#include "ui/battle/popups/PopupTest.h"
#include "ui/battle/popups/UIChapter_Alert.h"
#include "ui/battle/popups/UIChapter_NewHero.h"

using namespace testing;

namespace {

class CutIn : public PopupTest {
protected:
    CutIn() { Shared<Engine::Variable<float>>("TimeScale").SetValue(2.0f); }

    void StartWaveWith(Core::ViewParameters threat) {
        // The previous wave is ended at once, before the new alert is shown. The speed is then
        // written again, so the alert starts from 2 whatever the wave's end did to it.
        GameCore::Event().FireNow<EndSpawnWaveEventArgs>(nullptr);
        Shared<Engine::Variable<float>>("TimeScale").SetValue(2.0f);
        GameCore::UI().Show<UIChapter_Alert>(nullptr, std::move(threat));
        Step();
    }

    void BearEnemy(const std::string& tag) {
        auto& enemy = Make(R"({"Actor": {}, "CharacterStat": {}})").RequireComponent<Actor>();
        // Both tags are set before the birth is announced, because the alert reads them when the
        // event arrives.
        enemy.Tagger().AddTag("Enemy");
        enemy.Tagger().AddTag(tag);
        GameCore::Event().Fire(this, ActorBornEventArgs::Create(Engine::Ref<Actor>(enemy)));
        Step();
    }

    const std::vector<ShowAlertEventArgs>& m_Shown = Heard<ShowAlertEventArgs>();
    const std::vector<HideAlertEventArgs>& m_Hidden = Heard<HideAlertEventArgs>();
};

} // namespace

TEST_F(CutIn, Boss_IsPresentedWhenHeIsBornOnceAWave) {
    const Names controls = Controls();
    GameCore::UI().Show<UIChapter_Alert>(nullptr, {AppearBossEventArgs{.id = "100,0"}});
    // An elite does not match the awaited boss, so neither the clock nor the controls may change.
    BearEnemy("Elite");
    EXPECT_EQ(Engine::Time::Scale(), 2.0f);
    EXPECT_EQ(Controls(), controls);

    BearEnemy("Boss");
    Wait(2.5f);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    EXPECT_THAT(Texts(), Contains("Ogre King"));
    EXPECT_THAT(Controls(), IsEmpty());

    // Four seconds after the birth the presentation is over, and a second boss in the same wave
    // must not open it again.
    Wait(1.5f);
    BearEnemy("Boss");
    EXPECT_EQ(Engine::Time::Scale(), 2.0f);
    EXPECT_FALSE(IsOpen<UIChapter_Alert>());
    EXPECT_THAT(m_Shown, SizeIs(1));
    EXPECT_THAT(m_Hidden, SizeIs(1));
}

TEST_F(CutIn, EliteAlert_LastsTwoSecondsAlsoWhenAnEarlierBossAlertsLimitFallsWithin) {
    GameCore::UI().Show<UIChapter_Alert>(nullptr, {AppearBossEventArgs{.id = "100,0"}});
    BearEnemy("Boss");
    // Nineteen seconds place the elite's alert, from about 19 to 21 seconds after the boss's
    // birth, around the moment at which the boss alert's limit runs out. That limit must not cut
    // the elite short: one hide at 1.8 seconds, the second by 2.2.
    Wait(19.0f);
    StartWaveWith({AppearEliteEventArgs{}});
    BearEnemy("Elite");

    Wait(1.8f);
    EXPECT_THAT(m_Hidden, SizeIs(1));
    Wait(0.4f);
    EXPECT_THAT(m_Hidden, SizeIs(2));
}

TEST_F(CutIn, Hero_HoldsTheBattleForHisEntranceAndLeavesTheSpeedButtonsHidden) {
    const auto& ends = Heard<HideNewHeroEventArgs>();
    GameCore::UI().Show<UIChapter_NewHero>(nullptr, {AppearHeroEventArgs{.id = "0"}});
    Wait(3.0f);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    EXPECT_THAT(Texts(), Contains("King Alder"));

    // The clock is back by 4.7 seconds, and the end of the entrance has been announced by 5.7.
    Wait(1.7f);
    EXPECT_EQ(Engine::Time::Scale(), 2.0f);
    Wait(1.0f);
    EXPECT_THAT(ends, SizeIs(1));
    EXPECT_THAT(m_Shown, SizeIs(1));
    // Showing an alert hides the speed button and hiding it brings the button back, so the absent
    // hide event is what keeps it away.
    EXPECT_THAT(m_Hidden, IsEmpty());
}
