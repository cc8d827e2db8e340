/*
 * Checks the shop's gem and gold packs: where the list stands when a section is asked for, what a
 * purchase adds, and when it is refused. Purchases go through taps on the open shop, and the
 * balances that arrive with the flying pieces are read after AwaitPieces.
 */
#include "framework/text/CurrencyExtension.h"
#include "ui/menu/shop/PackSection.h"
#include "ui/menu/shop/ShopTest.h"

using namespace testing;

using PacksTest = ShopTest;

TEST_F(PacksTest, Shop_OpensAtTheSectionAskedFor_AsFarAsTheListGoes) {
    EnterMenu();
    OpenTab(TabViewStatus::Shop, {ShopStatus::Gem});
    const auto& list = InShop<Engine::ScrollView>();
    const auto& gems = InShop<UIMain_ShopGem>().RequireComponent<Engine::Widget>();
    EXPECT_NEAR(gems.WorldRect().max.y, list.GetWidget().WorldRect().max.y, 0.01f);

    OpenTab(TabViewStatus::Battle);
    OpenTab(TabViewStatus::Shop, {ShopStatus::Gold});
    // Zero is the bottom of the list: it cannot scroll further to bring the gold section to the
    // top.
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0.0f);

    OpenTab(TabViewStatus::Battle);
    OpenTab(TabViewStatus::Shop);
    // With no section asked for, the list returns to its top, although it was last left at the
    // bottom.
    EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1.0f);
}

TEST_F(PacksTest, OnlyTheFirstGemPackEver_CountsDouble) {
    SetGems(0);
    EnterMenu();
    OpenTab(TabViewStatus::Shop, {ShopStatus::Gem});
    EXPECT_THAT(Texts(), IsSupersetOf({"40<color=green>+40</color>", "Hot", "Best"}));

    Tap("GemPack");
    EXPECT_THAT(Texts(), Each(Not(HasSubstr("<color=green>"))));
    Tap("GemPack");
    AwaitPieces();
    // 40 doubled to 80, then a plain 40.
    EXPECT_EQ(Balance(CurrencyType::Gem), 120);

    // Loading the menu afresh must not bring the bonus back: 120 + 40 = 160.
    EnterMenu();
    OpenTab(TabViewStatus::Shop, {ShopStatus::Gem});
    Tap("GemPack");
    AwaitPieces();
    EXPECT_EQ(Balance(CurrencyType::Gem), 160);
}

TEST_F(PacksTest, GoldPack_TakesTheLastGems_AndIsRefusedWhenOneIsMissing) {
    const GoldData& pack = Database::S()->Gold().lst[0];
    const int gold = Balance(CurrencyType::Gold);
    SetGems(pack.Price - 1);
    EnterMenu();
    OpenTab(TabViewStatus::Shop, {ShopStatus::Gold});
    Tap("GoldPack");
    Wait(0.3f);
    EXPECT_THAT(Texts(), Contains(CurrencyExtension::NotEnough(CurrencyType::Gem)));
    EXPECT_EQ(Balance(CurrencyType::Gem), pack.Price - 1);

    // Exactly the price is enough. The gems go at once, while the gold is counted after the wait.
    SetGems(pack.Price);
    Tap("GoldPack");
    EXPECT_EQ(Balance(CurrencyType::Gem), 0);
    AwaitPieces();
    EXPECT_EQ(Balance(CurrencyType::Gold), gold + pack.Quantity);
}
