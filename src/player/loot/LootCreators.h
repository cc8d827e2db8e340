/*
 * Declares the stateless creators that `LootMgr::OnInit` hands to the factory. The factory files
 * each under its `LootType()` and picks it by the type of a description, so that type must match
 * the loot which the creator makes.
 */
#pragma once

#include "player/loot/LootFactory.h"

// `LootParams` says what each of them reads.

class CurrencyLootCreator final : public ILootCreator {
public:
    ::LootType LootType() const override { return LootType::Currency; }
    LootPtr ParseLootData(const LootParams& description) const override;
};

class UnitCardLootCreator final : public ILootCreator {
public:
    ::LootType LootType() const override { return LootType::UnitCard; }
    LootPtr ParseLootData(const LootParams& description) const override;
};

class StaminaLootCreator final : public ILootCreator {
public:
    ::LootType LootType() const override { return LootType::Stamina; }
    LootPtr ParseLootData(const LootParams& description) const override;
};
