#pragma once

#include "battle/units/parts/ActorPart.h"
#include "engine/core/Signal.h"
#include "framework/types/DamageType.h"

/// An actor's hit points.
class IHealth : public ActorPart {
public:
    using ValueSignal = Engine::Signal<IHealth&>;
    using DamageListener = Engine::Delegate<void(float damage, DamageType type)>;

    /// Raised inside every write of the current health, also when the value stays the same.
    virtual ValueSignal& OnValueChanged() = 0;

    /// Set by the owner once its first values are in.
    virtual bool Initialized() const = 0;
    virtual void SetInitialized(bool initialized) = 0;

    /// A write is clamped to the range from 0 to the maximum.
    virtual float CurrentHealth() const = 0;
    virtual void SetCurrentHealth(float value) = 0;

    /// A raise heals by as much; a cut leaves the current health alone.
    virtual float MaxHealth() const = 0;
    virtual void SetMaxHealth(float value) = 0;

    /// The floor that damage cannot pass.
    virtual float MinHealth() const = 0;
    virtual void SetMinHealth(float value) = 0;

    /// The current health as a fraction of the maximum.
    virtual float HealthPercentage() const = 0;

    virtual bool Invincible() const = 0;
    virtual void SetInvincible(bool invincible) = 0;

    /// For a unit that is about to be reused.
    virtual void Reset() = 0;

    virtual void Damage(float damage, DamageType type) = 0;
    virtual void Healing(float amount) = 0;

    /// Empties the health. It does not mark the actor dead.
    virtual void Kill() = 0;

    virtual void SubscribeReceiveDamageEvent(const DamageListener& callback) = 0;
};
