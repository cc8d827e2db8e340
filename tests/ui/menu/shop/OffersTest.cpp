/*
 * Follows offers the way a player meets them: the icon in the menu, the popup it opens, the reward
 * view and the cards in the shop. The tests arrange the player's save, load the menu, then tap and
 * wait. An offer's end is reached by skipping the virtual clock, and leftover work is found by
 * cancelling timers and counting them.
 */
#include "engine/time/TrustedClock.h"
#include "player/rewards/UIReward_Receive.h"
#include "ui/menu/offers/UIMain_Offer.h"
#include "ui/menu/offers/UIMain_ShopOffer.h"
#include "ui/menu/shop/ShopTest.h"

using namespace testing;

namespace {

class OffersTest : public ShopTest {
protected:
    /// It can be taken twice, and ends before the welcome gift.
    static constexpr int HelpingHand = 0;

    // With FirstShow set, the offer does not open its popup by itself, which leaves the menu free
    // for the test's own taps.
    void UnlockHelpingHand() {
        Offer(HelpingHand).CheckUnLock();
        Offer(HelpingHand).FirstShow = true;
    }

    void TakeFrom(std::string_view control) {
        Tap(control);
        Wait(0.8f);
        Tap("Take");
        EXPECT_FALSE(IsOpen<UIMain_Offer>());
        Wait(2.2f);
        // A failed ASSERT returns from this helper only: the calling test carries on, without the
        // tap on Close.
        ASSERT_TRUE(IsOpen<UIReward_Receive>());
        Tap("Close");
    }

    static void SkipToEndOf(int id) {
        Engine::VirtualClock::Skip(Offer(id).GetLastFreeOpenTime() - Engine::TrustedClock::UtcNow());
    }

    // Also read after the popup has closed, to see what is left in it.
    static Engine::Object& Popup() { return GameCore::UI().GetView<UIMain_Offer>()->GetObject(); }
    static Engine::VideoPlayer& Video() {
        return *Popup().GetComponentsInChildren<Engine::VideoPlayer>(Engine::Search::All)[0];
    }

    /// Ids count up, so every timer that runs has a lower one than a new timer.
    int CancelAllTimers() {
        // This timer only supplies the upper bound. If it gets id 5, the loop tries 1 to 4, and 5
        // is cancelled afterwards without being counted.
        const int last = GameCore::Timer().RunOnScale({this, [](int) {}}, 1.0f);
        int cancelled = 0;
        for (int id = 1; id < last; ++id) {
            cancelled += GameCore::Timer().Cancel(id);
        }
        GameCore::Timer().Cancel(last);
        return cancelled;
    }
};

} // namespace

TEST_F(OffersTest, Icon_OpensEachOfferByItselfOnce_WithItsVideoLooping) {
    Offer(WelcomeGift).FirstShow = false;
    EnterMenu();
    Wait(3.0f);
    ASSERT_TRUE(IsOpen<UIMain_Offer>());
    EXPECT_THAT(Texts(), IsSupersetOf({"Welcome Gift", "-50%", "X2", "Taken: 0/1", "Free"}));
    EXPECT_TRUE(Video().IsPlaying());
    EXPECT_NE(Video().Picture(), nullptr);

    Tap("Close");
    OpenTab(TabViewStatus::Shop);
    OpenTab(TabViewStatus::Battle);
    EXPECT_FALSE(IsOpen<UIMain_Offer>());

    OpenTab(TabViewStatus::Shop);
    // Cleared while the Shop tab is open, so that the return to Battle is what brings up the
    // second offer.
    Player().ChapterBag.GetChapter(Database::S()->Offer().dic[HelpingHand].Chapter)->Status = ChapterStatus::Cleared;
    OpenTab(TabViewStatus::Battle);
    EXPECT_TRUE(IsOpen<UIMain_Offer>());
    EXPECT_EQ(Video().File(), "Offer_0.mp4");
}

TEST_F(OffersTest, Taking_GrantsAllUpToTheLimit_AndThenTheIconMovesOn) {
    UnlockHelpingHand();
    const int gold = Balance(CurrencyType::Gold);
    EnterMenu();
    EXPECT_THAT(Texts(), Contains("-75%"));
    TakeFrom("Open");
    OpenTab(TabViewStatus::Shop);
    EXPECT_THAT(Texts(), Contains("Taken: 1/2"));
    TakeFrom("Card");
    EXPECT_THAT(Texts(), Contains("Taken: 2/2"));
    // One take came from the icon and one from the card, 600 gold each, so 1200 in all. This is
    // checked before the Welcome Gift is taken as well.
    EXPECT_EQ(Balance(CurrencyType::Gold), gold + 2 * 600);

    Tap("Card");
    Wait(0.3f);
    EXPECT_FALSE(IsOpen<UIMain_Offer>());
    EXPECT_THAT(Texts(), Contains("You have already taken this offer"));

    OpenTab(TabViewStatus::Battle);
    // -50% belongs to the Welcome Gift, which can be taken once; after that no offer is left and
    // the icon goes.
    EXPECT_THAT(Texts(), Contains("-50%"));
    TakeFrom("Open");
    Wait(0.5f);
    EXPECT_THAT(Controls(), Not(Contains("Open")));
}

TEST_F(OffersTest, EndedOffer_ClosesItsPopupAndLeavesTheShop_AndTheLastTakesTheSectionAlong) {
    UnlockHelpingHand();
    EnterMenu();
    OpenTab(TabViewStatus::Shop);
    const auto& section = InShop<UIMain_ShopOffer>().RequireComponent<Engine::Widget>();
    Tap("Card");
    ASSERT_TRUE(IsOpen<UIMain_Offer>());

    SkipToEndOf(HelpingHand);
    Wait(1.2f);
    EXPECT_FALSE(IsOpen<UIMain_Offer>());
    EXPECT_THAT(Texts(), AllOf(Contains("Welcome Gift"), Not(Contains("Helping Hand"))));
    // The section is as tall as a single pack, so the ended offer leaves no gap.
    EXPECT_EQ(section.Size().y, InShop<OfferPack>().RequireComponent<Engine::Widget>().Size().y);

    SkipToEndOf(WelcomeGift);
    Wait(1.2f);
    EXPECT_FALSE(section.GetObject().IsActive());
}

TEST_F(OffersTest, TapJustAfterTheEnd_LeavesNoTimerSlotOrVideoBehind) {
    EnterMenu();
    Tap("Open");
    Wait(0.8f);
    Tap("Close");
    // Clears the timers started so far, so that the count at the end holds only what the late tap
    // starts.
    CancelAllTimers();

    SkipToEndOf(WelcomeGift);
    Tap("Open");
    EXPECT_FALSE(IsOpen<UIMain_Offer>());
    EXPECT_THAT(Popup().GetComponentsInChildren<UIItemSlot>(Engine::Search::All), IsEmpty());
    EXPECT_FALSE(Video().IsPlaying());
    EXPECT_EQ(CancelAllTimers(), 0);
}

TEST_F(OffersTest, IconThatReloadedWhileHidden_RunsOneTimerWhenShownAgain) {
    UnlockHelpingHand();
    EnterMenu();
    OpenTab(TabViewStatus::Shop);
    // Done while the icon is hidden; whatever is counted at the end began with the taking or the
    // return to Battle.
    CancelAllTimers();
    TakeFrom("Card");
    OpenTab(TabViewStatus::Battle);
    EXPECT_EQ(CancelAllTimers(), 1);
}
