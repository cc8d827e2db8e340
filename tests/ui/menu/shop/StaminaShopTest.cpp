/*
 * Checks both ways of refilling stamina, with gems and by watching an ad. Each case sets stamina
 * and gems before the view is shown, then taps and compares the toast, the balances and whether
 * the view stays open. Expected amounts come from the game's settings, so they follow the data.
 */
#include "framework/text/CurrencyExtension.h"
#include "ui/menu/shop/ShopTest.h"
#include "ui/menu/shop/UIMain_StaminaShop.h"

using namespace testing;

namespace {

class StaminaShopTest : public ShopTest {
protected:
    // The base constructor has already prepared the save by the time the menu loads.
    StaminaShopTest() { EnterMenu(); }

    void OpenWith(int stamina, int gems) {
        Player().Stamina.SetAmount(stamina, true);
        SetGems(gems);
        GameCore::UI().Show<UIMain_StaminaShop>();
        Wait(0.3f);
    }

    static int Setting(std::string_view key) { return Database::S()->General().Int(key); }
};

} // namespace

TEST_F(StaminaShopTest, GemRefill_ChargesOnlyWhenItCanBePaidAndUsed) {
    const int price = Setting(ConfigKey::StaminaRechargePriceGem);
    const struct {
        int stamina;
        int gems;
        std::string toast;
    } refusals[] = {
        {Setting(ConfigKey::StaminaCapacity), price, std::string(Engine::Translate("Shop/StaminaFull"))},
        {0, price - 1, CurrencyExtension::NotEnough(CurrencyType::Gem)},
    };
    for (const auto& [stamina, gems, toast] : refusals) {
        OpenWith(stamina, gems);
        Tap("Pay");
        Wait(0.3f);
        EXPECT_THAT(Texts(), Contains(toast));
        EXPECT_EQ(Balance(CurrencyType::Gem), gems);
        EXPECT_TRUE(IsOpen<UIMain_StaminaShop>());
    }

    OpenWith(0, price);
    Tap("Pay");
    EXPECT_FALSE(IsOpen<UIMain_StaminaShop>());
    AwaitPieces();
    EXPECT_EQ(Balance(CurrencyType::Gem), 0);
    // Stamina started at zero, so the total equals the refill.
    EXPECT_EQ(Player().Stamina.Amount, Setting(ConfigKey::StaminaRechargeAmountByGem));
}

TEST_F(StaminaShopTest, AdRefill_CountsOnlyWhenWatched_AndGoesWithTheDaysLast) {
    // Counts the ads already used: with 5 a day, 4 here leaves 1.
    Player().Stamina.AdsRemaining = Setting(ConfigKey::StaminaRechargeAdsPerDay) - 1;
    OpenWith(0, 0);
    EXPECT_THAT(Texts(), Contains("Left today: 1"));
    // An ad that cannot be shown uses up nothing, so the same button is tapped again below.
    TapForAd("Watch", Engine::AdOutcome::Unavailable);
    EXPECT_THAT(Texts(), Contains(std::string(Engine::Translate("General/Ads unavailable"))));

    TapForAd("Watch", Engine::AdOutcome::Watched);
    EXPECT_FALSE(IsOpen<UIMain_StaminaShop>());
    AwaitPieces();
    EXPECT_EQ(Player().Stamina.Amount, Setting(ConfigKey::StaminaRechargeAmountByAds));

    OpenWith(0, 0);
    EXPECT_THAT(Texts(), Contains("Left today: 0"));
    EXPECT_THAT(Controls(), Not(Contains("Watch")));
}
