#pragma once

#include "framework/stats/StatModType.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// What one pick of an ability does to a stat.
struct StatChange {
    std::string statName;
    Core::StatModType type = Core::StatModType::Flat;
    float value = 0.0f;
};

/// Reads the `Params` of the ability `id`. Whatever cannot be read is logged as an error.
namespace AffixParams {

using List = std::span<const std::string>;

/// The places in the list.
enum Index { Kind, StatName, ModifierType, NormalValue, SpecialValue };

/// The stack number of a normal pick. Any other is the special pick.
constexpr int NormalStack = 1;

constexpr Index ValueIndex(int stackNumber) {
    return stackNumber == NormalStack ? NormalValue : SpecialValue;
}

/// Whether the list is long enough to have that place.
bool Reaches(int id, List params, Index last);

std::optional<Core::StatModType> ReadModifierType(int id, std::string_view text);

/// None for a list that is too short. An unreadable type counts as `Flat`, and an unreadable value as 0.
std::optional<StatChange> ReadStatChange(int id, List params, int stackNumber);

} // namespace AffixParams
