/*
 * Strikes one actor on behalf of another: effects marked BEFORE run first, the defender's
 * calculator works out the blow from the source, and effects marked AFTER follow only if it
 * succeeded. Between `Init` and `Release`, a listener keeps the source's base amount equal to the
 * stat set's damage. The calculator receives the shared source itself, so a later change of the
 * amount is seen by whoever still holds it.
 */
#include "battle/units/damage/DamageDealer.h"

#include "battle/units/actors/Actor.h"

#include <algorithm>

// Copies the values and keeps the pointer, so that two dealers never change each other's amount.
DamageDealer::OwnSource& DamageDealer::OwnSource::operator=(const OwnSource& other) {
    if (this != &other) {
        *shared = *other.shared;
    }
    return *this;
}

void DamageDealer::OwnSource::Read(const Engine::Json& json, const Engine::FieldContext& context) {
    Engine::FieldCodec<::DamageSource>::Read(json, *shared, context);
}

void DamageDealer::Describe(Engine::Schema<DamageDealer>& schema) {
    schema.Field("source", &DamageDealer::m_Source);
    schema.Field("applyEffect", &DamageDealer::m_ApplyEffect);
    schema.Field("damageEffects", &DamageDealer::m_DamageEffects);
}

void DamageDealer::Init(ICharacterStat& stat) {
    // Without this, a second `Init` on the same set would add a second listener.
    Release(stat);
    stat.AddListener(StatKey::Damage, {this, &DamageDealer::OnDamageChanged});
}

void DamageDealer::Release(ICharacterStat& stat) {
    stat.RemoveListener(StatKey::Damage, {this, &DamageDealer::OnDamageChanged});
}

HitResult DamageDealer::DealDamage(Actor& attacker, Actor& defender) {
    if (defender.IsDead()) {
        return HitResult::FailedResult;
    }
    // These have run even when the blow then fails.
    ApplyEffects(HitEffectApplyOrder::BEFORE, attacker, defender);
    const HitResult result = defender.DamageCalculator().CalculateDamage(defender, attacker, m_Source.shared);
    if (result.Success) {
        ApplyEffects(HitEffectApplyOrder::AFTER, attacker, defender);
    }
    return result;
}

void DamageDealer::CopyData(const DamageDealer& other) {
    const ::DamageSource& from = other.DamageSource();
    ::DamageSource& to = DamageSource();
    // `Value` includes the modifiers while `SetValue` writes the base: 10 raised to 15 by a
    // modifier arrives as a base of 15.
    to.SetValue(from.Value());
    to.SetType(from.Type());
    to.SetMethod(from.Method());
    to.SetDamageHealthPercentage(from.DamageHealthPercentage());
    to.SetCannotEvade(from.CannotEvade());
    to.SetCannotHurt(from.CannotHurt());
    m_Owner = other.m_Owner;
    // Effects already on this dealer stay, and `AddEffect` skips those that both have.
    for (const Engine::Ref<DamageEffect>& effect : other.m_DamageEffects) {
        AddEffect(effect);
    }
}

void DamageDealer::AddEffect(Engine::Ref<DamageEffect> effect) {
    if (std::ranges::find(m_DamageEffects, effect) == m_DamageEffects.end()) {
        m_DamageEffects.push_back(effect);
    }
}

void DamageDealer::RemoveEffect(Engine::Ref<DamageEffect> effect) {
    std::erase(m_DamageEffects, effect);
}

void DamageDealer::ApplyEffects(HitEffectApplyOrder order, Actor& attacker, Actor& defender) const {
    if (!m_ApplyEffect) {
        return;
    }
    // A copy, since an effect may take itself off the list.
    for (const Engine::Ref<DamageEffect>& effect : std::vector(m_DamageEffects)) {
        if (effect && effect->ApplyOrder() == order) {
            effect->Apply(attacker, defender);
        }
    }
}
