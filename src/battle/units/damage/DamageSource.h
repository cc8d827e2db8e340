#pragma once

#include "engine/scene/schema/Schema.h"
#include "framework/stats/Stat.h"
#include "framework/types/DamageType.h"

/// What a blow deals. It belongs to one `DamageDealer`, which shares it with the hit events that are still queued.
class DamageSource {
public:
    static void Describe(Engine::Schema<DamageSource>& schema);

    /// The amount with its modifiers. Setting it replaces the base, so that the modifiers stay in force.
    float Value() const { return m_Damage.Value(); }
    void SetValue(float value) { m_Damage.SetBaseValue(value); }

    void AddModifier(std::shared_ptr<Core::StatModifier> modifier) { m_Damage.AddModifier(std::move(modifier)); }
    void RemoveModifier(const Core::StatModifier& modifier) { m_Damage.RemoveModifier(modifier); }

    /// The fraction of the defender's maximum health that comes on top.
    float DamageHealthPercentage() const { return m_DamageHealthPercentage; }
    void SetDamageHealthPercentage(float fraction) { m_DamageHealthPercentage = fraction; }

    DamageType Type() const { return m_Type; }
    void SetType(DamageType type) { m_Type = type; }

    MethodType Method() const { return m_Method; }
    void SetMethod(MethodType method) { m_Method = method; }

    /// These two travel with the blow for whoever hears of it. The calculation ignores them.
    bool CannotEvade() const { return m_CannotEvade; }
    void SetCannotEvade(bool cannotEvade) { m_CannotEvade = cannotEvade; }
    bool CannotHurt() const { return m_CannotHurt; }
    void SetCannotHurt(bool cannotHurt) { m_CannotHurt = cannotHurt; }

private:
    Core::Stat m_Damage;
    float m_DamageHealthPercentage = 0.0f;
    DamageType m_Type = DamageType::PHYSICAL;
    MethodType m_Method = MethodType::MELEE;
    bool m_CannotEvade = false;
    bool m_CannotHurt = false;
};
