/*
 * Pins down the arithmetic of tower prices with plain numbers, without a battle or a fixture. The
 * cases cover growth, rounding, the limits of int and float, and how many towers a sum of wood
 * buys.
 */
#include "battle/TowerPrices.h"

#include <gtest/gtest.h>

#include <limits>

using namespace FormulaHelper;

TEST(TowerPricesTest, Price_GrowsWithEachPurchaseAndRoundsHalvesToEven) {
    // Growth is linear, not compound: 10 * (1 + 3 * 0.2) = 16. The halves 12.5 and 13.5 go to the
    // even neighbours 12 and 14.
    EXPECT_EQ(GetWoodBuyBuilding(10.0f, 0, 0.2f), 10);
    EXPECT_EQ(GetWoodBuyBuilding(10.0f, 3, 0.2f), 16);
    EXPECT_EQ(GetWoodBuyBuilding(12.5f, 1, 0.0f), 12);
    EXPECT_EQ(GetWoodBuyBuilding(13.5f, 1, 0.0f), 14);
}

TEST(TowerPricesTest, PriceOfSeveral_IsRoundedOnce) {
    // The fourth and fifth towers cost 16 + 18 = 34. Twice 10.4 is 20.8 and gives 21, where
    // rounding each price first would give 20.
    EXPECT_EQ(GetWoodGainEndWave(10.0f, 3, 0.2f, 2), 34);
    EXPECT_EQ(GetWoodGainEndWave(10.4f, 0, 0.0f, 2), 21);
    EXPECT_EQ(GetWoodGainEndWave(10.0f, 3, 0.2f, -1), 0);
    EXPECT_EQ(GetWoodGainEndWave(10.0f, std::numeric_limits<int>::max(), 0.2f, 2), std::numeric_limits<int>::max());
}

TEST(TowerPricesTest, CountBuy_CountsAPurchaseThatLeavesNothing) {
    // Three towers cost 10 + 12 + 14 = 36, so 35 pays for two.
    for (const auto& [wood, towers] : {std::pair(35.0f, 2), {36.0f, 3}, {9.0f, 0}, {-5.0f, 0}}) {
        EXPECT_EQ(GetCountBuy(10.0f, 0, 0.2f, wood), towers) << wood;
    }
}

TEST(TowerPricesTest, CountBuy_StopsAtAPriceThatDoesNotLowerTheWood) {
    EXPECT_EQ(GetCountBuy(0.0f, 0, 0.2f, 50.0f), 0);
    // The prices run 10, 5, 0, and the free third tower ends the count. In the next case 1e20f - 1
    // is still 1e20f, so counting on would never end.
    EXPECT_EQ(GetCountBuy(10.0f, 0, -0.5f, 50.0f), 2);
    EXPECT_EQ(GetCountBuy(1.0f, 0, 0.0f, 1e20f), 0);
    EXPECT_EQ(GetCountBuy(10.0f, 0, 0.2f, std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(TowerPricesTest, SellCost_IsHalfThePriceDoubledForEachMerge) {
    // Rounding comes last: 12.5 alone gives 12, but one merge doubles it to exactly 25, not to 24.
    EXPECT_EQ(Calculator::TowerSellCost(25.0f, 0), 12.0f);
    EXPECT_EQ(Calculator::TowerSellCost(15.0f, 0), 8.0f);
    EXPECT_EQ(Calculator::TowerSellCost(25.0f, 1), 25.0f);
    EXPECT_EQ(Calculator::TowerSellCost(45.0f, 2), 90.0f);
}
