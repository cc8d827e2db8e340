/*
 * Stores the picks of a battle grouped by ability, tells listeners about new ones and adds up
 * their stacks.
 */
#include "battle/affixes/ChapterAffixFactory.h"

#include "engine/core/Math.h"

#include <algorithm>

// The parameters are read before a group is looked up or made, so a refused pick leaves no empty
// group behind.
StatAffix* ChapterAffixFactory::AddAffix(int id, AffixParams::List params, int stackNumber) {
    std::optional<StatChange> change = AffixParams::ReadStatChange(id, params, stackNumber);
    if (!change) {
        return nullptr;
    }
    const auto found = std::ranges::find(m_Affixes, id, &Picks::id);
    Picks& picks = found != m_Affixes.end() ? *found : m_Affixes.emplace_back(id);
    // The affix lives on the heap, so the returned pointer survives growth of either vector, but
    // not Clear. It is stored before the listeners run, so a count they ask for includes it.
    StatAffix* affix =
        picks.entries.emplace_back(std::make_unique<StatAffix>(id, std::move(*change), stackNumber)).get();
    m_Listeners(id);
    return affix;
}

int ChapterAffixFactory::CountStackAffix(int affixId) const {
    const auto picks = std::ranges::find(m_Affixes, affixId, &Picks::id);
    if (picks == m_Affixes.end()) {
        return 0;
    }
    double stacks = 0.0;
    for (const std::unique_ptr<StatAffix>& affix : picks->entries) {
        stacks += affix->StackCount();
    }
    return Engine::Truncate(stacks);
}

void ChapterAffixFactory::Clear() {
    m_Affixes.clear();
    m_Listeners.Clear();
}
