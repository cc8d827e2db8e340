/*
 * Keeps hit points between 0 and the maximum; damage and healing both end in `SetCurrentHealth`,
 * which clamps and announces the value.
 */
#include "battle/units/damage/Health.h"

#include <algorithm>
#include <cmath>
#include <utility>

void Health::Describe(Engine::Schema<Health>& schema) {
    schema.Field("invincible", &Health::m_Invincible);
}

void Health::SetCurrentHealth(float value) {
    // NaN would pass through both clamps, as comparisons with it are false.
    if (!std::isnan(value)) {
        m_CurrentHealth = std::max(std::min(value, m_MaxHealth), 0.0f);
        InvokeChangeValue();
    }
}

void Health::SetMaxHealth(float value) {
    // The new maximum must be in place before healing clamps to it: 40 of 100 raised to 150 gives
    // 90.
    const float old = std::exchange(m_MaxHealth, value);
    if (value > old) {
        Healing(value - old);
    }
}

void Health::Damage(float damage, DamageType type) {
    if (m_Invincible || m_CurrentHealth <= m_MinHealth) {
        return;
    }
    // With 30 left and a floor of 10, a loss of 50 ends at 10. The event below still carries the
    // damage as passed in.
    SetCurrentHealth(std::max(m_CurrentHealth - DamageShieldDamageType(type, damage), m_MinHealth));
    InvokeDamageEvent(damage, type);
}
