#pragma once

#include "engine/core/Lifetime.h"
#include "framework/types/LootParams.h"
#include "player/loot/Loot.h"

#include <map>
#include <span>

/// Reads the descriptions of one kind of reward.
class ILootCreator {
public:
    virtual ~ILootCreator() = default;

    virtual ::LootType LootType() const = 0;

    /// An `Error` when a parameter is missing or does not fit. Surplus ones are ignored.
    virtual LootPtr ParseLootData(const LootParams& description) const = 0;
};

/// Turns descriptions into loot. It grants nothing.
class LootFactory : public Engine::Tracked {
public:
    /// Takes the place of an earlier creator of the same type.
    void AddLootCreator(std::unique_ptr<ILootCreator> creator);

    /// The `NullLoot` for a type without a creator, and, with an error in the log, for a malformed description.
    LootPtr CreateLoot(const LootParams& description) const;

    /// One for each, in order.
    LootList CreateLoot(std::span<const LootParams> descriptions) const;

private:
    std::map<LootType, std::unique_ptr<ILootCreator>> lootCreators;
};
