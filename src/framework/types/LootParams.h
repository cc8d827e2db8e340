#pragma once

#include "framework/types/LootType.h"

#include <string>
#include <vector>

/// The description of one reward, before it is turned into loot that can be granted. Its parameters are
///
///     Currency    the currency's name, the amount
///     UnitCard    the unit's id, the amount, and the rarity's name unless that is Normal
///     Stamina     the amount
class LootParams {
public:
    LootParams(::LootType lootType, std::vector<std::string> parameters)
        : m_LootType(lootType), m_Params(std::move(parameters)) {}

    ::LootType LootType() const { return m_LootType; }
    const std::vector<std::string>& Params() const { return m_Params; }

    /// Rich text, for the log.
    std::string ToString() const;

private:
    ::LootType m_LootType;
    std::vector<std::string> m_Params;
};
