/*
 * Reads an ability's text parameters into a StatChange. Only a list that is too short stops the
 * reading; other faults are logged and replaced by defaults, so one bad entry does not hide the
 * next.
 */
#include "battle/affixes/AffixParams.h"

#include "engine/core/Log.h"
#include "engine/text/Parse.h"
#include "framework/text/EnumExtensions.h"

namespace AffixParams {

bool Reaches(int id, List params, Index last) {
    // The place counts from zero: SpecialValue is 4 and therefore needs five entries.
    if (std::ssize(params) <= last) {
        Engine::Log::Error("the ability {} has {} Params and needs {}, so it is skipped", id, params.size(), last + 1);
        return false;
    }
    return true;
}

std::optional<Core::StatModType> ReadModifierType(int id, std::string_view text) {
    const auto type = EnumExtensions::TryToEnum<Core::StatModType>(text);
    if (!type) {
        Engine::Log::Error("Error parsing stat affix modifier type {0}: {1}", id, text);
    }
    return type;
}

std::optional<StatChange> ReadStatChange(int id, List params, int stackNumber) {
    // The special value must be present even for a normal pick, so a list of four entries is
    // refused for any stack number.
    if (!Reaches(id, params, SpecialValue)) {
        return std::nullopt;
    }
    const auto type = ReadModifierType(id, params[ModifierType]);
    const std::optional<float> normal = Engine::ParseFloat(params[NormalValue]);
    if (!normal) {
        Engine::Log::Error("Error parsing stat affix modifier  min value {0}: {1}", id, params[NormalValue]);
    }
    // Both values are parsed whichever is used, so a bad one is logged at every pick. Stack number
    // 1 then takes the entry at 3, any other the entry at 4.
    const std::optional<float> special = Engine::ParseFloat(params[SpecialValue]);
    if (!special) {
        Engine::Log::Error("Error parsing stat affix modifier max value {0}: {1}", id, params[SpecialValue]);
    }
    return StatChange{.statName = params[StatName],
                      .type = type.value_or(Core::StatModType::Flat),
                      .value = (stackNumber == NormalStack ? normal : special).value_or(0.0f)};
}

} // namespace AffixParams
