#pragma once

#include "battle/units/actors/Actor.h"
#include "battle/units/ai/BrainDecision.h"

// The questions that brains are built from. Each reads one part of the actor.

/// Also true when nothing plays.
class AICompleteAnimation final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.Animation().IsCurrentAnimationComplete(); }
};

/// Also marks an actor dead whose health has run out.
class AIDead final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override {
        actor.SetDead(actor.IsDead() || actor.Health().CurrentHealth() <= 0.0f);
        return actor.IsDead();
    }
};

class AIHasTarget final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return static_cast<bool>(actor.TargetFinder().CurrentTarget()); }
};

class AIIsMoving final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.Movement().IsMoving(); }
};

/// True at or below a fraction of the maximum health.
class AIIsRageHealthThreshold final : public BrainDecision {
public:
    static void Describe(Engine::Schema<AIIsRageHealthThreshold>& schema) {
        schema.Field("rageHealthThreshold", &AIIsRageHealthThreshold::m_RageHealthThreshold);
    }

    bool Decide(Actor& actor) const override { return actor.Health().HealthPercentage() <= m_RageHealthThreshold; }

private:
    float m_RageHealthThreshold = 1.0f;
};

/// Always answers no: a unit's reach is a matter of its skills.
class AIIsRangeAttack final : public BrainDecision {
public:
    bool Decide(Actor&) const override { return false; }
};

class AIIsSkillBusy final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.SkillCaster().IsBusy(); }
};

class AIIsSkillExecuting final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.SkillCaster().IsExecuting(); }
};

class AIReachMovementBound final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.Movement().ReachBound(); }
};

class AIReachMovementBoundLeft final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.Movement().ReachBoundLeft(); }
};

class AIReachMovementBoundRight final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.Movement().ReachBoundRight(); }
};

class AISkillAvailable final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.SkillCaster().HasAvailableSkill(); }
};

/// Asking it casts a random available skill; it answers whether there was one.
class AISkillCasting final : public BrainDecision {
public:
    bool Decide(Actor& actor) const override { return actor.SkillCaster().CastRandomAvailableSkill(); }
};
