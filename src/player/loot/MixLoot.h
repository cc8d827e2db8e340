#pragma once

#include "player/loot/Loot.h"

/// Folds rewards of the same kind into one, to be shown. The sums saturate, and run on from merge to merge.
class MixLoot {
public:
    /// Currencies, then stamina, then cards; within each, what came last in the list comes first. A card has the
    /// rarity of its last entry. Of the given list only the stamina entries remain, so pass a copy of one that is kept.
    LootList MergeSameLootIntoOne(LootList& loots);

    void Clear() { *this = {}; }

private:
    struct CurrencySum {
        CurrencyType type;
        int amount = 0;
    };

    struct CardSum {
        std::string unitId;
        Rarity rarity;
        int amount = 0;
    };

    void Add(const ILoot& loot);
    void AddCurrency(CurrencyType type, int amount);
    void AddUnitCard(const std::string& unitId, int amount, Rarity rarity);
    LootList Sums() const;

    int stamina = 0;
    std::vector<CurrencySum> currencies;
    std::vector<CardSum> unitCards;
};
