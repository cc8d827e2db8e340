/*
 * Lookup tables from a rarity, currency or chest type to its colour, animation or skin; a key
 * without an entry has no fallback here.
 */
#include "framework/core/Constant.h"

namespace Constant {

const std::map<Rarity, std::string_view> RarityToHexColor{
    {Rarity::Normal, "#37fd17"},
    {Rarity::Rare, "#04d9ff"},
    {Rarity::Epic, "#ee36ff"},
    {Rarity::Legendary, "#ffe400"},
};

// Keys match by exact text, so "gem" finds nothing.
const std::map<std::string_view, std::string_view> MoneyToHexColor{
    {"Gem", "#04d9ff"},
    {"Gold", "#ffe400"},
};

const std::map<Rarity, std::string_view> RarityToAnimChest{
    {Rarity::Normal, "Normal_Atk"},
    {Rarity::Rare, "Rare_Atk"},
    {Rarity::Epic, "Epic_Atk"},
    {Rarity::Legendary, "Legendary_Atk"},
};

const std::map<ChestType, std::string_view> ChestToSkin{
    {ChestType::Silver, "Basic"},
    {ChestType::Golden, "Premium"},
};

} // namespace Constant
