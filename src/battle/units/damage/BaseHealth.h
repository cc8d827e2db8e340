#pragma once

#include "battle/units/parts/IHealth.h"
#include "engine/scene/Component.h"

#include <map>

/// What every kind of health has besides its numbers: listeners, and a shield against each type of damage.
class BaseHealth : public Engine::Component, public IHealth {
public:
    ValueSignal& OnValueChanged() final { return m_OnValueChanged; }

    bool Initialized() const final { return m_Initialized; }
    void SetInitialized(bool initialized) final { m_Initialized = initialized; }

    void Kill() override { SetCurrentHealth(0.0f); }

    /// The listener hears the damage as it arrived, before the shield.
    void SubscribeReceiveDamageEvent(const DamageListener& callback) final { m_OnRecieveDamage.Add(callback); }

    float GetShieldDamageType(DamageType type) const;
    void SetShieldDamageType(DamageType type, float amount) { m_ShieldDict[type] = amount; }
    void AddShieldDamageType(DamageType type, float amount) { m_ShieldDict[type] += amount; }

    /// Wears the shield down, and answers what gets through.
    float DamageShieldDamageType(DamageType type, float damage);

protected:
    /// Starts without shields and damage listeners. The values and their listeners, set earlier, stay.
    void OnInit(Actor& actor) override;

    void InvokeChangeValue() { m_OnValueChanged(*this); }
    void InvokeDamageEvent(float damage, DamageType type) const { m_OnRecieveDamage(damage, type); }

private:
    ValueSignal m_OnValueChanged;
    Engine::Signal<float, DamageType> m_OnRecieveDamage;
    std::map<DamageType, float> m_ShieldDict;
    bool m_Initialized = false;
};
