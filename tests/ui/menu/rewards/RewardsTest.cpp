/*
 * Tests the daily reward with its advertisement and the reward for hours spent away. Tests set the
 * days in the save or move the virtual clock, enter the menu, and then claim by taps or direct
 * calls. Day ids count from 0 while the cells are named from 1, so Day(1) is the cell "Day2". A
 * claim is judged by the balance as well as by the open windows.
 */
#include "framework/events/EconomyEvents.h"
#include "player/rewards/UIReward_Receive.h"
#include "ui/menu/rewards/UIMain_DailyReward.h"
#include "ui/menu/rewards/UIMain_DailyRewardX2.h"
#include "ui/menu/rewards/UIMain_OfflineReward.h"
#include "ui/menu/shop/ShopTest.h"

using Engine::AdOutcome;
using Engine::TimeSpan;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class RewardsTest : public ShopTest {
protected:
    static DailyRewardDaySave& Day(int id) { return *Player().DailyReward.GetDay(id); }

    void TapAndSettle(std::string_view control) {
        Tap(control);
        Wait(0.8f);
    }

    // With 0 the clock stands still and the menu is merely entered anew.
    void ComeBackAfter(int hours) {
        Engine::VirtualClock::Skip(TimeSpan::FromHours(hours));
        EnterMenu();
        Wait(0.5f);
    }
};

} // namespace

TEST_F(RewardsTest, TakenAndWaitingDays_OnlySayWhyTheyGiveNothing) {
    EnterMenu();
    TapAndSettle("Daily");
    Tap("Day1");
    EXPECT_THAT(Texts(), Contains("Already claimed"));
    Tap("Day2");
    EXPECT_THAT(Texts(), Contains("Come back tomorrow!"));
    EXPECT_FALSE(IsOpen<UIMain_DailyRewardX2>());
    EXPECT_FALSE(Day(1).RewardTaken);

    Engine::Localization::Get().SetLanguage("German");
    Step();
    EXPECT_THAT(Texts(), Contains("Tag 7"));
}

TEST_F(RewardsTest, Day_StaysClaimableUntilAnAdvertisementIsWatchedToItsEnd) {
    // With a day ready, the reward window is open after entering the menu, so "Day2" is tapped
    // without "Daily" first.
    Day(1).SetReady(true);
    ComeBackAfter(0);
    const int gems = Balance(CurrencyType::Gem);
    // Either failure closes the x2 window but keeps the day and the list behind it, so the next
    // round can tap the same cell again.
    for (const AdOutcome outcome : {AdOutcome::ClosedEarly, AdOutcome::Unavailable}) {
        TapAndSettle("Day2");
        TapForAd("ClaimX2", outcome);
        EXPECT_TRUE(IsOpen<UIMain_DailyReward>());
        EXPECT_FALSE(IsOpen<UIMain_DailyRewardX2>());
        EXPECT_FALSE(Day(1).RewardTaken);
    }
    EXPECT_THAT(Texts(), Contains(Engine::Translate("General/Ads unavailable")));

    TapAndSettle("Day2");
    EXPECT_THAT(Texts(), IsSupersetOf({"x2", "Claim x2"}));
    EXPECT_EQ(GameCore::UI().GetView<UIMain_DailyRewardX2>()->GetObject().GetComponentsInChildren<UIItemSlot>().size(),
              2u);
    TapForAd("ClaimX2", AdOutcome::Watched);
    EXPECT_TRUE(Day(1).RewardTaken);
    EXPECT_EQ(Balance(CurrencyType::Gem), gems + 80);
    EXPECT_FALSE(IsOpen<UIMain_DailyReward>());
    EXPECT_TRUE(IsOpen<UIReward_Receive>());
}

TEST_F(RewardsTest, DayWithoutARewardOrACell_IsLoggedAndSkipped) {
    // The third day gets an id without a reward, so "Day3" is missing from the controls below. The
    // added id 7 would be an eighth day, for which there is no cell. The other six days still
    // work.
    Player().DailyReward.Days[2].Id = 40;
    Player().DailyReward.Days.push_back({.Id = 7});
    EnterMenu();
    TapAndSettle("Daily");
    ExpectError("no reward for the day 40");
    ExpectError("no cell for the day 7");
    EXPECT_THAT(Controls(), testing::UnorderedElementsAre("Day1", "Day2", "Day4", "Day5", "Day6", "Day7", "Close"));
}

TEST_F(RewardsTest, HoursAway_AreKeptThroughAFailedAdvertisement_AndPaidOnce) {
    ComeBackAfter(30);
    const auto& claims = Heard<ClaimOfflineRewardEventArgs>();
    const int gold = Balance(CurrencyType::Gold);
    EXPECT_THAT(Texts(), IsSupersetOf({"Hours away: 8/8", "320", "Claim x2"}));

    TapForAd("ClaimX2", AdOutcome::Unavailable);
    EXPECT_TRUE(IsOpen<UIMain_OfflineReward>());
    // The save keeps all 30 hours although the window counts only 8 of them.
    EXPECT_EQ(Player().OfflineReward.GetTotalOffline(), 30);

    TapAndSettle("Claim");
    TapAndSettle("Close");
    // Opens the window again and calls both claims directly. The wait outlasts an advertisement,
    // so a second payment would show up in the balance or in the claims heard.
    auto* again = GameCore::UI().Show<UIMain_OfflineReward>();
    again->OnClick_Claim();
    again->OnClick_ClaimX2();
    Wait(Engine::LocalAdvertising::CardSeconds + 0.5f);
    EXPECT_THAT(Controls(), testing::ElementsAre("Close"));
    EXPECT_THAT(Texts(), Not(Contains("Hours away: 8/8")));
    EXPECT_EQ(Balance(CurrencyType::Gold), gold + 320);
    EXPECT_EQ(claims.size(), 1u);
}
