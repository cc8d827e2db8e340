/*
 * Links one stat modifier to the stats of the actors that carry the ability. The modifier is made
 * once in the constructor and handed out at each equip.
 */
#include "battle/affixes/StatAffix.h"

#include "battle/units/parts/ICharacterStat.h"

StatAffix::StatAffix(int id, StatChange change, int stackCount)
    : BaseAffix(id),
      m_StatName(std::move(change.statName)),
      m_Modifier(std::make_shared<Core::StatModifier>(change.value, change.type, this)),
      m_StackCount(stackCount) {}

void StatAffix::OnEquip(ICharacterStat& stat) {
    // Each equip replaces this reference, and before the first one OnUnequip does nothing.
    m_Stat = stat;
    stat.AddModifier(m_StatName, m_Modifier, this);
}

void StatAffix::OnUnequip() {
    if (m_Stat) {
        m_Stat->RemoveModifier(m_StatName, *m_Modifier);
    }
}
