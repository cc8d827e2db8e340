/*
 * Moves a virtual clock forward, lets a few frames run and checks how much stamina the recharge
 * has granted.
 */
#include "player/stamina/StaminaController.h"

#include "player/LootTest.h"

namespace {

/// The settings give 1 stamina every 10 minutes, up to 30.
class StaminaControllerTest : public LootTest {
protected:
    int StaminaAfter(double minutes) {
        Engine::VirtualClock::Skip(Engine::TimeSpan::FromMinutes(minutes));
        Step(3);
        return Player().Stamina.Amount;
    }
};

TEST_F(StaminaControllerTest, Recharge_ComesOnceAPeriodHoweverLateAndAcrossScenes) {
    Player().Stamina.SetAmount(5, false);
    EXPECT_EQ(StaminaAfter(9.9), 5);
    EXPECT_EQ(StaminaAfter(0.1), 6);
    // The grant at minute 10 is followed by a 95 minute gap, which pays only one. The next period
    // starts at that late grant, minute 105, so minutes 111 and 114 pay nothing and 115 does.
    EXPECT_EQ(StaminaAfter(95), 7);
    EXPECT_EQ(StaminaAfter(6), 7);
    EnterScene();
    EXPECT_EQ(StaminaAfter(3), 7);
    EXPECT_EQ(StaminaAfter(1), 8);
}

TEST_F(StaminaControllerTest, AfterALongRestAtCapacity_TheFirstRechargeComesAtOnce) {
    EXPECT_EQ(StaminaAfter(25), 30);
    Player().Stamina.Subtract(5, true);
    // The period ran out while the amount was full, so 30 - 5 = 25 becomes 26 at once.
    EXPECT_EQ(StaminaAfter(0), 26);
    EXPECT_EQ(StaminaAfter(9.9), 26);
}

TEST_F(StaminaControllerTest, StoppedClock_GrantsNothing) {
    Player().Stamina.SetAmount(5, false);
    StaminaController clock;
    clock.OnDestroy();
    Engine::VirtualClock::Skip(Engine::TimeSpan::FromHours(1));
    clock.OnUpdate();
    EXPECT_EQ(Player().Stamina.Amount, 5);
}

} // namespace
