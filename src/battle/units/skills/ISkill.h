#pragma once

#include "engine/scene/Calls.h"

class Actor;

/// One ability of an actor. Times are seconds of game time.
class ISkill {
public:
    virtual ~ISkill() = default;

    /// Once, when the caster's actor starts.
    virtual void Init(Actor& actor) = 0;
    virtual void OnUpdate() = 0;

    /// None until `Init`.
    virtual Engine::Ref<Actor> Caster() const = 0;

    // Rules

    virtual int Id() const = 0;

    /// A lower number may interrupt a higher one.
    virtual int Priority() const = 0;

    /// Never offered for a random cast.
    virtual bool Ignore() const = 0;
    virtual void SetIgnore(bool ignore) = 0;

    virtual bool Interruptible() const = 0;
    virtual void SetInterruptible(bool interruptible) = 0;

    /// Cast by a trigger of its own.
    virtual bool AutoCast() const = 0;
    virtual void SetAutoCast(bool autoCast) = 0;

    virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;

    virtual bool LockOtherSkill() const = 0;
    virtual void SetLockOtherSkill(bool locks) = 0;

    virtual bool IsPassive() const = 0;
    virtual void SetPassive(bool passive) = 0;

    /// A step announces the cast, not `Cast`.
    virtual bool InvokeCastingSkillManually() const = 0;
    virtual void SetInvokeCastingSkillManually(bool manually) = 0;

    /// A step starts the cooldown, not `Cast`.
    virtual bool StartCooldownManually() const = 0;
    virtual void SetStartCooldownManually(bool manually) = 0;

    virtual const std::string& CastingAnimation() const = 0;
    virtual float CastingRange() const = 0;

    // The cooldown

    virtual float Cooldown() const = 0;
    virtual void SetCooldown(float seconds) = 0;

    /// Setting it starts a cooldown of which that much remains.
    virtual float StartingCooldown() const = 0;
    virtual void SetStartingCooldown(float seconds) = 0;

    /// Setting it ends a running cooldown and skips the next one.
    virtual bool CastNoCooldown() const = 0;
    virtual void SetCastNoCooldown(bool skips) = 0;

    virtual bool IsCooldown() const = 0;

    /// The full cooldown while it is not cooling.
    virtual float RemainingCooldownTime() const = 0;

    virtual bool IsCooldownTimerRunning() const = 0;
    virtual void SetActiveCooldownTimer(bool active) = 0;

    virtual void StartCooldown() = 0;
    virtual void ResetCooldown() = 0;
    virtual void FasterCooldown(float duration) = 0;

    // Casting

    /// Neither locked, cooling nor executing.
    virtual bool CanCast() const = 0;
    virtual void Cast() = 0;

    /// Announces the cast.
    virtual void InvokeCastingSkill() = 0;

    /// Clearing it is how a skill ends by itself.
    virtual bool IsExecuting() const = 0;
    virtual void SetExecuting(bool executing) = 0;

    /// Interrupts it, and leaves the cooldown alone.
    virtual void Stop() = 0;

    /// Neither executing nor cooling afterwards.
    virtual void Reset() = 0;

    virtual Engine::Calls<>& OnCastingEvent() = 0;
    virtual Engine::Calls<>& OnExitEvent() = 0;
};
