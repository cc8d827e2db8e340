/*
 * Adds up rewards by currency, by unit id and for stamina, so that each kind is shown once. A
 * merge feeds the list into the member totals, trims the list and builds new loot from the totals.
 * They last until `Clear`, so a second merge also contains the first.
 */
#include "player/loot/MixLoot.h"

#include "engine/core/Math.h"

#include <algorithm>

namespace {

// Added as double, since the sum of two ints may not fit into an int.
void AddTo(int& sum, int amount) {
    sum = Engine::Truncate(static_cast<double>(sum) + amount);
}

} // namespace

LootList MixLoot::MergeSameLootIntoOne(LootList& loots) {
    // Goes backwards because the first entry met fixes the place of its kind: Gold 5, Gem 2, Gold
    // 3 becomes Gold 8, then Gem 2.
    std::for_each(loots.rbegin(), loots.rend(), [this](const LootPtr& loot) { Add(*loot); });
    std::erase_if(loots, [](const LootPtr& loot) { return loot->LootType() != LootType::Stamina; });
    return Sums();
}

void MixLoot::Add(const ILoot& loot) {
    if (const auto* currency = dynamic_cast<const CurrencyLoot*>(&loot)) {
        AddCurrency(currency->CurrencyType(), loot.Amount());
    } else if (const auto* cards = dynamic_cast<const UnitCardLoot*>(&loot)) {
        AddUnitCard(cards->UnitId(), loot.Amount(), cards->Rarity());
    } else if (loot.LootType() == LootType::Stamina) {
        AddTo(stamina, loot.Amount());
    }
}

void MixLoot::AddCurrency(CurrencyType type, int amount) {
    const auto found = std::ranges::find(currencies, type, &CurrencySum::type);
    if (found == currencies.end()) {
        currencies.push_back({type, amount});
    } else {
        AddTo(found->amount, amount);
    }
}

void MixLoot::AddUnitCard(const std::string& unitId, int amount, Rarity rarity) {
    const auto found = std::ranges::find(unitCards, unitId, &CardSum::unitId);
    if (found == unitCards.end()) {
        unitCards.push_back({unitId, rarity, amount});
    } else {
        // The rarity stays that of the entry met first.
        AddTo(found->amount, amount);
    }
}

LootList MixLoot::Sums() const {
    LootList sums;
    for (const CurrencySum& currency : currencies) {
        sums.push_back(MakeLoot<CurrencyLoot>(currency.type, currency.amount));
    }
    // Stamina is a bare total, so 0 leaves it out; a currency or card that was met is listed even
    // with a sum of 0.
    if (stamina > 0) {
        sums.push_back(MakeLoot<StaminaLoot>(stamina));
    }
    for (const CardSum& card : unitCards) {
        sums.push_back(MakeLoot<UnitCardLoot>(card.unitId, card.amount, card.rarity));
    }
    return sums;
}
