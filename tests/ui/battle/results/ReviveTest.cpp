/*
 * Plays the revive offer from its opening to its different ends. The fixture enters chapter 0 at
 * wave index 2 and fells the fence, so each test starts with the offer already under way. Waits
 * and taps then lead to a replay, to the defeat or to an offer left standing.
 */
#include "battle/TowerPrices.h"
#include "ui/battle/results/ResultTest.h"
#include "ui/battle/results/UIChapter_Lose.h"

using namespace testing;
using Engine::AdOutcome;

namespace {

class ReviveTest : public ResultTest {
protected:
    ReviveTest() {
        Enter(0, 2);
        FellFence();
    }

    static bool IsReviveLeft() { return Engine::Preferences::GetInt("FirstRevial", 1) == 1; }
};

} // namespace

TEST_F(ReviveTest, Watched_ReplaysTheWaveWithAMendedFenceAndWood_OnceOnly) {
    const int bonus =
        FormulaHelper::GetWoodGainEndWave(Mode().TowerAvgCostBuy->Value(), 0, Mode().TowerCostMultiplier->Value(), 5);
    // The variable holds the last zero-based wave, so the count is one more, just as wave index 2
    // reads as 3 on the screen.
    const int waves = Shared<Engine::Variable<int>>("ChapterMaxWave").Value() + 1;
    Wait(1.5f);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    EXPECT_THAT(Texts(), IsSupersetOf({fmt::format("3 / {} Wave", waves), fmt::format("Get {}", bonus)}));

    TapForAd("Watch", AdOutcome::Watched);
    Wait(4.0f);
    const auto& health = Mode().FenceReference->Value()->Health();
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());
    EXPECT_EQ(Mode().CurrentWave->Value(), 2);
    EXPECT_EQ(Mode().Wood->Value(), static_cast<float>(11 + bonus));

    FellFence();
    EXPECT_TRUE(IsOpen<UIChapter_Lose>());
}

TEST_F(ReviveTest, Declining_IsPossibleAfterThreeSeconds_LosesOnceAndKeepsTheRevive) {
    const auto& defeats = Heard<GameLoseEventArgs>();
    Wait(2.8f);
    EXPECT_THAT(Controls(), ElementsAre("Watch"));
    Wait(0.6f);
    Tap("No");
    Wait(12.0f);
    EXPECT_THAT(defeats, SizeIs(1));
    EXPECT_TRUE(IsOpen<UIChapter_Lose>());
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_TRUE(IsReviveLeft());
}

TEST_F(ReviveTest, WithoutAnAdvertisement_TheCountdownGoesOnToTheDefeat) {
    Wait(4.0f);
    TapForAd("Watch", AdOutcome::Unavailable);
    EXPECT_THAT(Texts(), Contains(Engine::Translate("General/Ads unavailable")));
    // Four seconds before the tap and five after it make nine, still short of the defeat that the
    // tenth brings.
    Wait(5.0f);
    EXPECT_FALSE(IsOpen<UIChapter_Lose>());
    Wait(1.0f);
    EXPECT_TRUE(IsOpen<UIChapter_Lose>());
}

TEST_F(ReviveTest, AdvertisementClosedEarly_LeavesTheOfferStanding) {
    Wait(1.5f);
    TapForAd("Watch", AdOutcome::ClosedEarly);
    // Longer than the ten seconds that end the unanswered offer, so a countdown that still ran
    // would show here as a defeat.
    Wait(12.0f);
    EXPECT_THAT(Controls(), ElementsAre("Watch", "No"));
    EXPECT_TRUE(IsReviveLeft());
}
