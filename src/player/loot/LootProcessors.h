#pragma once

#include "player/loot/LootHandler.h"

class CurrencyLootProcessor final : public ILootProcessor {
public:
    ::LootType LootType() const override { return LootType::Currency; }
    void ProcessingLoot(const ILoot& loot) const override;
};

/// The first copy of a locked card unlocks it, into the first free slot of the deck.
class UnitCardLootProcessor final : public ILootProcessor {
public:
    ::LootType LootType() const override { return LootType::UnitCard; }
    void ProcessingLoot(const ILoot& loot) const override;
};

/// All or nothing: below the capacity the whole amount is added, even past it, and from there on none.
class StaminaLootProcessor final : public ILootProcessor {
public:
    ::LootType LootType() const override { return LootType::Stamina; }
    void ProcessingLoot(const ILoot& loot) const override;
};
