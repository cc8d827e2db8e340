#pragma once

#include <string_view>

/// The names by which `IconDatabase` knows its atlases.
namespace AtlasTag {

constexpr std::string_view CurrencyIcon = "Atlas_CurrencyIcon";
constexpr std::string_view AffixIcon = "Atlas_AffixIcon";
constexpr std::string_view FrameIcon = "Atlas_FrameIcon";
constexpr std::string_view UnitIcon = "Atlas_UnitIcon";

} // namespace AtlasTag
