#pragma once

/// The price curve of a battle: after `count` purchases a tower costs `avgCost + avgCost * costMul * count`. Every
/// rounding takes halves to the even integer.
namespace FormulaHelper {

/// The price of the next tower.
int GetWoodBuyBuilding(float avgCost, int count, float costMul);

/// The price of the next `numberBuilding` towers, rounded once.
int GetWoodGainEndWave(float avgCost, int baseCount, float costMul, int numberBuilding);

/// How many more towers the wood pays for, at unrounded prices. It stops at a price that does not lower the wood.
int GetCountBuy(float avgCost, int baseCount, float costMul, float totalWood);

} // namespace FormulaHelper

namespace Calculator {

/// Half the price of the next tower, doubled for every merge, as a whole number.
float TowerSellCost(float buyCost, int levelMerge);

} // namespace Calculator
