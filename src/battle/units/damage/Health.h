#pragma once

#include "battle/units/damage/BaseHealth.h"

/// Hit points. They are 0 until the actor sets them from its stats.
class Health final : public BaseHealth {
public:
    static void Describe(Engine::Schema<Health>& schema);

    /// A value that is no number is ignored.
    float CurrentHealth() const override { return m_CurrentHealth; }
    void SetCurrentHealth(float value) override;

    float MaxHealth() const override { return m_MaxHealth; }
    void SetMaxHealth(float value) override;

    float MinHealth() const override { return m_MinHealth; }
    void SetMinHealth(float value) override { m_MinHealth = value; }

    /// No number while the maximum is 0.
    float HealthPercentage() const override { return m_CurrentHealth / m_MaxHealth; }

    bool Invincible() const override { return m_Invincible; }
    void SetInvincible(bool invincible) override { m_Invincible = invincible; }

    /// Everything stays, since the unit writes new values for its next life.
    void Reset() override {}

    /// Ignored while invincible, or at the floor already.
    void Damage(float damage, DamageType type) override;

    /// Healing by 0 announces the present value.
    void Healing(float amount) override { SetCurrentHealth(m_CurrentHealth + amount); }

private:
    float m_MaxHealth = 0.0f;
    float m_CurrentHealth = 0.0f;
    float m_MinHealth = 0.0f;
    bool m_Invincible = false;
};
