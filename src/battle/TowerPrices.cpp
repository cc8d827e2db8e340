/*
 * Computes tower prices on a line that rises with the number bought, along with sums over that
 * line and the sale value of a merged tower. The three price functions share Price, so a change to
 * the curve reaches all of them.
 */
#include "battle/TowerPrices.h"

#include "engine/core/Math.h"

#include <cmath>
#include <cstdint>

namespace {

// With avgCost 10, costMul 0.5 and count 3 the price is 10 + 10 * 0.5 * 3 = 25. The count has 64
// bits so that a base count plus further purchases cannot overflow.
float Price(float avgCost, std::int64_t count, float costMul) {
    return avgCost + avgCost * costMul * static_cast<float>(count);
}

} // namespace

int FormulaHelper::GetWoodBuyBuilding(float avgCost, int count, float costMul) {
    return Engine::RoundToInt(Price(avgCost, count, costMul));
}

int FormulaHelper::GetWoodGainEndWave(float avgCost, int baseCount, float costMul, int numberBuilding) {
    float sum = 0.0f;
    for (std::int64_t bought = 0; bought < numberBuilding; ++bought) {
        sum += Price(avgCost, baseCount + bought, costMul);
    }
    // Rounding once matters: three prices of 10.4 give 31, not three times 10.
    return Engine::RoundToInt(sum);
}

int FormulaHelper::GetCountBuy(float avgCost, int baseCount, float costMul, float totalWood) {
    float wood = totalWood;
    for (int bought = 0;; ++bought) {
        const float left = wood - Price(avgCost, std::int64_t{baseCount} + bought, costMul);
        // The second test is what ends the loop when a price is zero, negative or too small to
        // change the float. NaN fails both tests and ends it too.
        const bool isPaid = left >= 0.0f && left < wood;
        if (!isPaid) {
            return bought;
        }
        wood = left;
    }
}

float Calculator::TowerSellCost(float buyCost, int levelMerge) {
    // ldexp multiplies by 2 to the power of levelMerge: a cost of 20 at level 2 becomes 80, and
    // half of that is 40.
    return std::nearbyint(std::ldexp(buyCost, levelMerge) * 0.5f);
}
