#pragma once

#include "battle/units/damage/DamageEffect.h"
#include "battle/units/damage/DamageSource.h"
#include "framework/types/HitResult.h"

class ICharacterStat;

/// The attacker's side of a blow.
class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;

    /// The amount follows the set's final "Damage" from now on. A set without that stat changes nothing.
    virtual void Init(ICharacterStat& stat) = 0;
    virtual void Release(ICharacterStat& stat) = 0;

    /// Fails without a trace on a defender that is marked dead.
    virtual HitResult DealDamage(Actor& attacker, Actor& defender) = 0;
};

/// A field of whatever strikes: `"damageDealer": {"source": {"damage": 12, "type": "MAGIC", "method": "RANGE"}}`.
class DamageDealer final : public Engine::Tracked, public IDamageDealer {
public:
    static void Describe(Engine::Schema<DamageDealer>& schema);

    /// Binding to the same set again leaves one binding.
    void Init(ICharacterStat& stat) override;
    void Release(ICharacterStat& stat) override;
    HitResult DealDamage(Actor& attacker, Actor& defender) override;

    /// Takes a snapshot of the other's blow, its modifiers folded in, with its owner and its effects.
    void CopyData(const DamageDealer& other);

    ::DamageSource& DamageSource() { return *m_Source.shared; }
    const ::DamageSource& DamageSource() const { return *m_Source.shared; }

    Engine::Ref<Actor> Owner() const { return m_Owner; }
    void SetOwner(Engine::Ref<Actor> owner) { m_Owner = owner; }

    /// Effects run in the order added, each once.
    void AddEffect(Engine::Ref<DamageEffect> effect);
    void RemoveEffect(Engine::Ref<DamageEffect> effect);

private:
    /// Shared with queued events, but never with another dealer: a clone gets a source of its own.
    struct OwnSource {
        OwnSource() = default;
        OwnSource(const OwnSource& other) { *this = other; }
        OwnSource& operator=(const OwnSource& other);

        void Read(const Engine::Json& json, const Engine::FieldContext& context);

        const std::shared_ptr<::DamageSource> shared = std::make_shared<::DamageSource>();
    };

    void OnDamageChanged(float damage) { DamageSource().SetValue(damage); }
    void ApplyEffects(HitEffectApplyOrder order, Actor& attacker, Actor& defender) const;

    OwnSource m_Source;
    bool m_ApplyEffect = true;
    std::vector<Engine::Ref<DamageEffect>> m_DamageEffects;
    Engine::Ref<Actor> m_Owner;
};
