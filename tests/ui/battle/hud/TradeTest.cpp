/*
 * Covers buying towers and the aid offered when wood runs out: prices, the limit on towers, and
 * when the "Bubble" offer appears, pays and returns. Tests set wood and purchase counts directly,
 * then buy through the button or send the need-wood event through BuyWithoutWood. Chapter 0 is
 * entered first, which sets the purchases to none and the wood to 50.
 */
#include "battle/tutorial/TutorialManager.h"
#include "ui/battle/hud/HudTest.h"
#include "ui/battle/hud/UIChapter_GetAidHud.h"

namespace {

using Engine::AdOutcome;
using testing::Contains;

/// The first tower costs 10, and each one bought makes the next dearer by 2.
class TradeTest : public HudTest {
protected:
    TradeTest() { Enter(0); }

    static float Price() { return Shared<Engine::Variable<float>>("BuyCost").Value(); }
    static int TowerCount() { return Mode().TowerStorage->Count(); }
    static auto Says(std::string_view term) { return Contains(Engine::Translate(term)); }

    /// Answers whether the aid is on offer afterwards.
    bool BuyWithoutWood() {
        // Wood is emptied first, so a later payment can be read as the whole balance. The event is
        // sent directly, without a tap on Buy, and the wait gives the bubble time to appear.
        Wood().SetValue(0.0f);
        Deliver<BuyTowerNeedWoodEventArgs>();
        Wait(0.4f);
        return std::ranges::count(OnShow(), "Bubble") == 1;
    }
};

TEST_F(TradeTest, Price_RisesWithEachTower_AndFollowsAReduction) {
    Mode().TowerCostReduction->SetValue(-0.1f);
    Wood().SetValue(33.0f);
    // A tenth off 10, 12 and 14 gives 9, 10.8 and 12.6, rounded to 9, 11 and 13. Together they
    // cost exactly the 33 wood, so the next tap finds nothing left.
    for (const float price : {9.0f, 11.0f, 13.0f}) {
        EXPECT_EQ(Price(), price);
        EXPECT_THAT(Texts(), Contains(fmt::format("{}", price)));
        Tap("Buy");
    }
    EXPECT_EQ(TowerCount(), 3);
    EXPECT_EQ(Wood().Value(), 0.0f);

    Tap("Buy");
    EXPECT_EQ(TowerCount(), 3);
    EXPECT_THAT(Texts(), Says("General/Not Enough Wood"));
    Step();
    EXPECT_TRUE(Part<UIChapter_GetAidHud>().IsShow());
}

TEST_F(TradeTest, FullField_SendsTowersToTheQueue_AndAFullQueueCostsNothing) {
    const int cells = Shared<Engine::Variable<int>>("MaxTower").Value();
    // Plenty of wood makes sure that the later refusal comes from the lack of room and not from
    // the price. The limit counts the queue's places too, as the last tower that fits is reported
    // as queued.
    Wood().SetValue(1000.0f);
    for (int bought = 0; bought < cells; ++bought) {
        Tap("Buy");
    }
    EXPECT_THAT(Texts(), Says("General/Building has moved to the queue"));

    const float wood = Wood().Value();
    Tap("Buy");
    EXPECT_EQ(TowerCount(), cells);
    EXPECT_EQ(Wood().Value(), wood);
    EXPECT_THAT(Texts(), Says("General/Queue fulled, please sell or merge the building"));
}

TEST_F(TradeTest, Aid_PaysForTheNextTowers_OnceBetweenTwoWaves) {
    // Five earlier purchases put the next price at 10 + 5 * 2 = 20, followed by 22, 24 and 26. The
    // aid covers three or four of them, 66 or 92 wood.
    Mode().TowerBuyCount->SetValue(5);
    ASSERT_TRUE(BuyWithoutWood());
    // The offer's text is kept before the tap, since the bubble is gone once it has paid.
    const Names offer = Texts();
    TapForAd("Bubble", AdOutcome::Watched);
    Wait(3.0f);
    EXPECT_THAT(Wood().Value(), testing::AnyOf(20.0f + 22 + 24, 20.0f + 22 + 24 + 26));
    EXPECT_THAT(offer, Contains(fmt::format("+{}", Wood().Value())));
    EXPECT_FALSE(BuyWithoutWood());

    // A last wave brings no pop-up that would stop the clock.
    Deliver<StartWaveEventArgs>();
    Deliver<EndSpawnWaveEventArgs>(1, true);
    // The first request comes about 3.4 seconds after the wave's end and is refused. With its own
    // wait of 0.4 and the next one, the second comes at about 4.2 seconds and is granted.
    Wait(3.4f);
    EXPECT_FALSE(BuyWithoutWood());
    Wait(0.4f);
    EXPECT_TRUE(BuyWithoutWood());
}

TEST_F(TradeTest, Aid_IsOfferedAgainAfterAnAdvertisementThatDidNotPay_AndLeavesWithTheWave) {
    // Each round needs a fresh offer, so the second one proves that the first outcome did not use
    // the aid up. Unavailable comes last because its notice is checked after the loop.
    for (const AdOutcome outcome : {AdOutcome::ClosedEarly, AdOutcome::Unavailable}) {
        ASSERT_TRUE(BuyWithoutWood());
        TapForAd("Bubble", outcome);
        EXPECT_THAT(OnShow(), Contains("Bubble").Times(0));
        EXPECT_EQ(Wood().Value(), 0.0f);
    }
    EXPECT_THAT(Texts(), Says("General/Ads unavailable"));

    ASSERT_TRUE(BuyWithoutWood());
    Tap("StartWave");
    EXPECT_FALSE(BuyWithoutWood());
}

TEST_F(TradeTest, Aid_WaitsForTheFirstTutorialsEnd) {
    // The base fixture marks both tutorials complete; emptying the list puts the battle back
    // before the first one's end.
    TutorialManager::Instance().Data().lstComplete.clear();
    EXPECT_FALSE(BuyWithoutWood());
}

} // namespace
