#pragma once

#include "engine/scene/Component.h"

class Actor;

enum class HitEffectApplyOrder { BEFORE = 0, AFTER = 1 };

/// Something that a `DamageDealer` does along with its blows: before each, or after each that succeeds.
class DamageEffect : public Engine::Component {
public:
    static void Describe(Engine::Schema<DamageEffect>& schema) {
        schema.Extends<Component>();
        schema.Field("chance", &DamageEffect::m_Chance);
    }

    /// From 0 to 1, for the effect itself to roll: the dealer always applies it.
    float Chance() const { return m_Chance; }
    void SetChance(float chance) { m_Chance = chance; }

    virtual HitEffectApplyOrder ApplyOrder() const = 0;
    virtual void Apply(Actor& attacker, Actor& defender) = 0;

private:
    float m_Chance = 1.0f;
};
