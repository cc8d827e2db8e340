/*
 * Tests the pop-up after a cleared wave, which adds experience, then either announces a level-up
 * or offers to double the wood for an advertisement. Clear shows it with given gains and steps
 * until a control appears; the tests then tap on and check the variables and recorded events. Wood
 * arrives with a delay, so it is read through WoodOnceLanded.
 */
#include "engine/scene/Variable.h"
#include "framework/events/BattleFlowEvents.h"
#include "ui/battle/popups/PopupTest.h"
#include "ui/battle/popups/UIChapter_WaveClear.h"

using namespace testing;
using Engine::AdOutcome;

namespace {

class WaveClear : public PopupTest {
protected:
    /// Runs up to the first frame in which the player can continue.
    void Clear(int wood, int exp) {
        // Starting from no wood makes the final balance equal to the payment.
        m_Wood.SetValue(0.0f);
        GameCore::UI().Show<UIChapter_WaveClear>(nullptr, {GameClearWaveEventArgs{.WoodGain = wood, .ExpGain = exp}});
        Step();
        // Stepping frame by frame finds the earliest possible tap, where a fixed wait would miss
        // it. After 600 frames the loop gives up, and the caller's next tap or check fails.
        for (int frame = 0; frame < 600 && Controls().empty(); ++frame) {
            Step();
        }
    }

    float WoodOnceLanded() {
        Wait(3.0f);
        return m_Wood.Value();
    }

    Engine::Variable<float>& m_Wood = Shared<Engine::Variable<float>>("Wood");
    Engine::Variable<int>& m_Exp = Shared<Engine::Variable<int>>("Exp");
    Engine::Variable<int>& m_Level = Shared<Engine::Variable<int>>("Level");
    const std::vector<ChapterLevelUpEventArgs>& m_LevelUps = Heard<ChapterLevelUpEventArgs>();
    const std::vector<CheckUnlockChapterEventArgs>& m_LaneChecks = Heard<CheckUnlockChapterEventArgs>();
};

} // namespace

TEST_F(WaveClear, EarliestTap_ComesAfterEveryLevelAndBringsOneOffer) {
    // 90 + 225 = 315 makes three levels of 100 with 15 left over. The level variable then holds 3
    // and is shown as 4, and the three levels are announced by a single event.
    m_Exp.SetValue(90);
    Clear(37, 225);
    EXPECT_EQ(m_Exp.Value(), 15);
    EXPECT_EQ(m_Level.Value(), 3);
    EXPECT_THAT(Texts(), IsSupersetOf({"37", "15/100", "4"}));

    Tap("Continue");
    Step();
    EXPECT_FALSE(IsOpen<UIChapter_WaveClear>());
    EXPECT_THAT(m_LevelUps, SizeIs(1));
    // The lane check belongs to the path without a level, so none may be sent here.
    EXPECT_THAT(m_LaneChecks, IsEmpty());
}

TEST_F(WaveClear, WithoutALevel_OffersMoreWoodAndCanBeDeclinedAfterTwoSeconds) {
    // Each round adds 20 experience, giving 20 and then 40, below the 100 that would bring a level
    // and hide the wood offer.
    for (const int exp : {20, 40}) {
        Clear(37, 20);
        Tap("Continue");
        Wait(1.8f);
        EXPECT_THAT(Controls(), ElementsAre("Claim"));
        EXPECT_THAT(Texts(), IsSupersetOf({"37", "74", "x2", "Claim x2"}));
        EXPECT_EQ(Engine::Time::Scale(), 0.0f);
        // 1.8 seconds after Continue only Claim is there; by 2.4 the refusal has joined it.
        Wait(0.6f);
        Player().CountNoClaimAbilityAndBonus = 0;
        Tap("NoThanks");

        EXPECT_EQ(WoodOnceLanded(), 37.0f);
        EXPECT_EQ(m_Exp.Value(), exp);
        EXPECT_EQ(Player().CountNoClaimAbilityAndBonus, 1);
    }
    EXPECT_THAT(m_LaneChecks, SizeIs(2));
    EXPECT_THAT(m_LevelUps, IsEmpty());
}

TEST_F(WaveClear, Claim_StaysOpenWithoutAnAdvertisementAndMultipliesWithOne) {
    Clear(37, 0);
    Tap("Continue");
    Wait(1.4f);

    TapForAd("Claim", AdOutcome::Unavailable);
    EXPECT_TRUE(IsOpen<UIChapter_WaveClear>());
    // The lane check has been sent while the offer is still open, so it does not wait for the wood
    // to be settled.
    EXPECT_THAT(m_LaneChecks, SizeIs(1));

    TapForAd("Claim", AdOutcome::Watched);
    // 37 doubled is 74: the failed attempt before it paid nothing.
    EXPECT_EQ(WoodOnceLanded(), 74.0f);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}
