/*
 * Sends wood to the counter as flying loot, and keeps a bonus in the preferences between two
 * battle scenes. After `CarryOver(50)`, the next `PayCarriedOver` sends 50 and deletes the key; a
 * further call reads `NoBonus` and does nothing.
 */
#include "ui/battle/BattleWood.h"

#include "engine/storage/Preferences.h"
#include "framework/core/GameCore.h"
#include "player/loot/LootMgr.h"

namespace BattleWood {
namespace {

constexpr std::string_view CarriedKey = "wood_revial";

} // namespace

void Send(int amount, const PieceTemplate& piece) {
    GameCore::Loot().FlyTo<WoodCurrencyLootCollector>(CurrencyLoot(CurrencyType::Silver, amount), piece);
}

void CarryOver(int amount) {
    Engine::Preferences::SetInt(CarriedKey, amount);
}

void PayCarriedOver(const PieceTemplate& piece) {
    const int amount = Engine::Preferences::GetInt(CarriedKey, NoBonus);
    if (amount != NoBonus) {
        Send(amount, piece);
        Engine::Preferences::Delete(CarriedKey);
    }
}

} // namespace BattleWood
