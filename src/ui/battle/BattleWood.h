#pragma once

#include "player/collect/BaseCollectObject.h"

/// Wood that the screens award. It flies to the HUD's counter, and counts as its pieces land.
namespace BattleWood {

void Send(int amount, const PieceTemplate& piece);

/// Stands for no wood where an amount is carried over.
constexpr int NoBonus = -1;

/// Keeps a revive's bonus for the next battle scene, also across a restart of the game.
void CarryOver(int amount);

/// Sends what was carried over, once.
void PayCarriedOver(const PieceTemplate& piece);

} // namespace BattleWood
