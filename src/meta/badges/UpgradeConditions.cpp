/*
 * Decides whether a card can be upgraded, through one test that joins its record, its unit's row
 * and the player's gold. One condition applies it to a single chosen card, the other to the saved
 * troops until one passes.
 */
#include "meta/badges/UpgradeConditions.h"

#include "data/Database.h"
#include "data/settings/UpgradeCost.h"
#include "framework/hosts/BaseScene.h"
#include "player/save/GameData.h"

#include <algorithm>

namespace {

bool CanUpgrade(const CardSave& card, const BaseScene& scene) {
    const AllyData* unit = scene.Database().Ally().GetData(card.id);
    const CurrencySave* gold = scene.GameData().CurrencyBag.GetCurrency(CurrencyType::Gold);
    if (!unit || !gold) {
        return false;
    }
    const UpgradeCost cost = UpgradeCost::Of(scene.Database().General(), unit->rarity, card.level);
    // Exact amounts are enough: at a cost of 10 fragments and 500 gold, 10 and 500 pass, 9 and 500
    // do not.
    return cost.isOffered && card.value >= cost.fragments && gold->AmountInt() >= cost.gold;
}

} // namespace

bool HasCardUpgrade::Validate(BaseScene& scene) const {
    const CardSave* card = scene.GameData().Asset.GetTroop(id);
    return card && CanUpgrade(*card, scene);
}

bool HasTroopUpgrade::Validate(BaseScene& scene) const {
    // Each card is weighed against the full gold, so true does not mean that several can be
    // afforded together.
    return std::ranges::any_of(scene.GameData().Asset.troops,
                               [&scene](const CardSave& card) { return CanUpgrade(card, scene); });
}
