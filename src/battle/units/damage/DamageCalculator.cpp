/*
 * Settles one blow against an actor: `CalculateDamage` checks immunity, announces the blow, works
 * out the amount by damage type, takes it from the defender's health and announces the result.
 * Temporary modifiers wait until the next blow that is not refused, touch the stats only while its
 * amount is worked out, and are then dropped. A physical blow may also send part of itself back to
 * the attacker through a separate dealer.
 */
#include "battle/units/damage/DamageCalculator.h"

#include "battle/units/actors/Actor.h"
#include "framework/core/GameCore.h"
#include "framework/events/CombatEvents.h"

#include <algorithm>

namespace {

constexpr float FlashSeconds = 0.14f;

/// The share of the maximum health that a blow takes whose type has no formula.
constexpr float FallbackShare = 0.01f;

template <class Kind>
void SetMember(std::set<Kind>& set, Kind kind, bool isMember) {
    if (isMember) {
        set.insert(kind);
    } else {
        set.erase(kind);
    }
}

// A fraction of the maximum health, not the current one: 0.05 of 200 adds 10.
float HealthShare(const Actor& defender, const DamageSource& source) {
    return defender.Health().MaxHealth() * source.DamageHealthPercentage();
}

/// Answers whether this was the last hit. It is not when a health listener has marked the actor dead first.
bool Wound(Actor& defender, float amount, DamageType type) {
    defender.Health().Damage(amount, type);
    const bool isLastHit = !defender.IsDead() && defender.Health().CurrentHealth() <= 0.0f;
    if (isLastHit) {
        // Done before the after-hit events, so their listeners find the actor dead already.
        defender.SetDead(true);
    }
    return isLastHit;
}

} // namespace

void DamageCalculator::TemporaryModifier::AddModifier(std::string_view name, std::shared_ptr<Core::StatModifier> mod) {
    // The first modifier under a name wins; another of that name is dropped until `Clear`.
    if (std::ranges::find(m_TempDict, name, &Entry::name) == m_TempDict.end()) {
        m_TempDict.push_back({std::string(name), std::move(mod)});
    }
}

void DamageCalculator::TemporaryModifier::ApplyModifiers(ICharacterStat& statSet) const {
    for (const Entry& entry : m_TempDict) {
        // `this` marks the source, so that `Clear` can take back just these modifiers.
        statSet.AddModifier(entry.name, entry.modifier, this);
    }
}

void DamageCalculator::TemporaryModifier::Clear(ICharacterStat& statSet) {
    if (!m_TempDict.empty()) {
        statSet.RemoveModifiersFromSource(this);
        m_TempDict.clear();
    }
}

DamageCalculator::DamageCalculator() {
    // Keeps a returned blow from being returned again, which could go on without end between two
    // actors that both reflect.
    m_ReflectDamageDealer.DamageSource().SetMethod(MethodType::REFLECT);
}

void DamageCalculator::OnInit(Actor&) {
    m_ImmuneTypes.clear();
    m_ImmuneMethods.clear();
}

void DamageCalculator::SetImmuneDamageType(DamageType type, bool immune) {
    SetMember(m_ImmuneTypes, type, immune);
}

void DamageCalculator::SetImmuneDamageMethod(MethodType method, bool immune) {
    SetMember(m_ImmuneMethods, method, immune);
}

void DamageCalculator::AddAttackerTemporaryModifier(std::string_view modName, std::shared_ptr<Core::StatModifier> mod) {
    m_AttackerTempMods.AddModifier(modName, std::move(mod));
}

void DamageCalculator::AddDefenderTemporaryModifier(std::string_view modName, std::shared_ptr<Core::StatModifier> mod) {
    m_DefenderTempMods.AddModifier(modName, std::move(mod));
}

HitResult DamageCalculator::CalculateDamage(Actor& defender, Actor& attacker,
                                            const std::shared_ptr<DamageSource>& source) {
    Core::EventMgr& events = GameCore::Event();
    // A refused blow sends only the after-hit event, and leaves the temporary modifiers waiting
    // for the next one.
    if (defender.Health().Invincible() || IsImmuneDamageType(source->Type()) ||
        IsImmuneDamageMethod(source->Method())) {
        events.Fire(this, DamageAfterHitEventArgs::Create(attacker, defender, source, HitResult::InvincibleHitResult));
        return HitResult::InvincibleHitResult;
    }
    // Comes before the amount, so a temporary modifier that a listener adds here can still count
    // for this blow.
    events.Fire(this, DamageBeforeHitEventArgs::Create(attacker, defender, source));

    const float amount = CalculateAmount(defender, attacker, *source);
    // A blow whose type ignores the temporary modifiers spends them all the same.
    m_AttackerTempMods.Clear(attacker.Stat());
    m_DefenderTempMods.Clear(defender.Stat());

    // An amount of 0 or less, which a `RAW` blow can have, skips the health but still counts as a
    // success.
    const bool isLastHit = amount > 0.0f && Wound(defender, amount, source->Type());
    const HitResult result{.Success = true, .LastHit = isLastHit, .Damage = amount, .DamageType = source->Type()};
    if (source->Method() != MethodType::REFLECT) {
        defender.Graphic().FlashColor(FlashSeconds, 1);
    }
    events.Fire(this, DamageAfterHitEventArgs::Create(attacker, defender, source, result));
    if (isLastHit) {
        events.Fire(this, DamageLastHitEventArgs::Create(attacker, defender, source, result));
    }
    return result;
}

// `PHYSICAL` and `MAGIC` never fall below `MinDamage`, while `RAW` has no floor. A type outside
// the cases takes 1% of the maximum health, so 5 of 500.
float DamageCalculator::CalculateAmount(Actor& defender, Actor& attacker, const DamageSource& source) {
    switch (source.Type()) {
    case DamageType::PHYSICAL: return CalculatePhysicalDamage(defender, attacker, source);
    case DamageType::MAGIC: return CalculateMagicDamage(defender, attacker, source);
    case DamageType::RAW: return source.Value() + HealthShare(defender, source);
    }
    return defender.Health().MaxHealth() * FallbackShare;
}

float DamageCalculator::CalculatePhysicalDamage(Actor& defender, Actor& attacker, const DamageSource& source) {
    // Must come before `Reflect` reads the defender's stats, or a temporary modifier on the
    // reflection would miss this blow.
    ApplyTemporaryModifiers(defender, attacker);
    const float baseDamage = source.Value();
    // The reflection strikes here, before the defender is hurt, so even a deadly blow is returned.
    if (source.Method() != MethodType::OVERTIME && source.Method() != MethodType::REFLECT) {
        Reflect(defender, attacker, baseDamage);
    }
    return std::max(baseDamage + HealthShare(defender, source), MinDamage);
}

// Like the physical formula, but without a reflection.
float DamageCalculator::CalculateMagicDamage(Actor& defender, Actor& attacker, const DamageSource& source) {
    ApplyTemporaryModifiers(defender, attacker);
    return std::max(source.Value() + HealthShare(defender, source), MinDamage);
}

void DamageCalculator::ApplyTemporaryModifiers(Actor& defender, Actor& attacker) const {
    m_DefenderTempMods.ApplyModifiers(defender.Stat());
    m_AttackerTempMods.ApplyModifiers(attacker.Stat());
}

void DamageCalculator::Reflect(Actor& defender, Actor& attacker, float baseDamage) {
    // A base of 40 with a multiplier of 0.25 sends back 10. The health share is left out of the
    // base.
    const float reflected = baseDamage * defender.Stat().GetValue(StatKey::ReflectDamageMul);
    if (reflected > 0.0f) {
        m_ReflectDamageDealer.DamageSource().SetValue(reflected);
        m_ReflectDamageDealer.DealDamage(/*attacker=*/defender, /*defender=*/attacker);
    }
}
