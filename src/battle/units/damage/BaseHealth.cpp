/*
 * Keeps separate shield points for each damage type, with none left after `OnInit`.
 */
#include "battle/units/damage/BaseHealth.h"

#include <algorithm>

float BaseHealth::GetShieldDamageType(DamageType type) const {
    const auto found = m_ShieldDict.find(type);
    return found == m_ShieldDict.end() ? 0.0f : found->second;
}

float BaseHealth::DamageShieldDamageType(DamageType type, float damage) {
    const float shield = GetShieldDamageType(type);
    if (shield <= 0.0f) {
        return damage;
    }
    // A shield of 30 against 50 damage drops to 0 and lets 20 through; 50 against 30 keeps 20 and
    // lets nothing through.
    SetShieldDamageType(type, std::max(shield - damage, 0.0f));
    return std::max(damage - shield, 0.0f);
}

void BaseHealth::OnInit(Actor&) {
    m_ShieldDict.clear();
    m_OnRecieveDamage.Clear();
}
