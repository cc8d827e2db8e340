#pragma once

#include "player/collect/LootCollectFactory.h"

/// 5 to 9 equal pieces of gold, gems or wood, and one more for the rest. Any other currency is logged as an error.
class CurrencyCollectCreator final : public ICollectCreator {
public:
    ::LootType LootType() const override { return LootType::Currency; }
    void CreateCollectObject(const ILoot& loot, const PieceTemplate& piece, Engine::Vec2 position,
                             BaseLootCollector* collector) const override;
};

/// 3 or 4 equal pieces, and one more for the rest.
class StaminaCollectCreator final : public ICollectCreator {
public:
    ::LootType LootType() const override { return LootType::Stamina; }
    void CreateCollectObject(const ILoot& loot, const PieceTemplate& piece, Engine::Vec2 position,
                             BaseLootCollector* collector) const override;
};
