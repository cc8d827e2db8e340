#pragma once

#include "battle/units/parts/ActorPart.h"
#include "battle/units/skills/ISkill.h"

#include <span>

/// Owns an actor's skills, and casts one at a time from a queue.
class ISkillCaster : public ActorPart {
public:
    using Skills = std::span<const Engine::Ref<ISkill>>;

    /// A locked caster still cools its skills, but casts nothing.
    virtual bool IsLocked() const = 0;
    virtual void SetLocked(bool locked) = 0;

    /// The skill last taken from the queue, until it stops executing; otherwise null.
    virtual ISkill* CurrentSkill() const = 0;

    /// Those that a random cast chooses from.
    virtual Skills ActiveSkills() const = 0;
    virtual Skills AllSkills() const = 0;

    virtual bool HasWaitingSkills() const = 0;
    virtual bool IsSkillQueued(int id) const = 0;
    virtual bool HasAvailableSkill() const = 0;

    /// A skill is queued, or one is executing that locks the others and cannot be interrupted.
    virtual bool IsBusy() const = 0;
    virtual bool IsExecuting() const = 0;

    virtual void OnUpdate() = 0;

    /// Null when there is none.
    virtual ISkill* GetSkillById(int id) const = 0;
    bool HasSkillId(int id) const { return GetSkillById(id) != nullptr; }

    /// False where the set of skills is fixed.
    virtual bool AddSkill(ISkill& skill) = 0;
    virtual bool RemoveSkill(ISkill& skill) = 0;

    virtual void UpdateAvailableSkills() = 0;

    /// Queues the skill, unless it cannot be cast or the caster is busy.
    virtual bool CastSkillById(int id) = 0;

    /// Queues the skill, unless it is locked.
    virtual void ForceCastSkillById(int id) = 0;
    virtual bool CastRandomAvailableSkill() = 0;

    virtual void SetLockSkill(int id, bool isLocked) = 0;

    /// A skill that cannot be interrupted runs on.
    virtual void InterruptCurrentSkill() = 0;

    /// Also empties the queue.
    virtual void InterruptAllSkills() = 0;
    virtual void ResetAllSkills() = 0;
};
