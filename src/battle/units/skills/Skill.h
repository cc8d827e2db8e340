/*
 * Holds the state of one skill and fixes its rules: casting and cooling are final, and a kind of
 * skill adds its behaviour through the protected hooks. Init leads to OnInit, Cast to OnCasting,
 * OnUpdate to OnExecuting and OnCooldownComplete, and the end of an execution to OnExit. The hooks
 * run in the middle of those methods, so the flags they see depend on the order there.
 */
#pragma once

#include "battle/units/skills/ISkill.h"
#include "engine/scene/Component.h"

/// The rules and the cooldown of one ability, on a child of its actor's object. By itself it does nothing when it is
/// cast, and goes on executing until somebody ends that.
class Skill : public Engine::Component, public ISkill {
public:
    // Names the fields and operations open to templates. The caster, the timer and the cooling and
    // executing flags are not among them and start from the values below.
    static void Describe(Engine::Schema<Skill>& schema);

    /// Any starting cooldown above 0 begins a full cooldown here, whatever its amount.
    void Init(Actor& actor) final;
    void OnUpdate() final;
    Engine::Ref<Actor> Caster() const final { return m_Caster; }

    int Id() const final { return m_Id; }
    void SetId(int id) { m_Id = id; }
    int Priority() const final { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    bool Ignore() const final { return m_Ignore; }
    void SetIgnore(bool ignore) final { m_Ignore = ignore; }
    bool Interruptible() const final { return m_Interruptible; }
    void SetInterruptible(bool interruptible) final { m_Interruptible = interruptible; }
    bool AutoCast() const final { return m_AutoCast; }
    void SetAutoCast(bool autoCast) final { m_AutoCast = autoCast; }
    bool IsLocked() const final { return m_IsLocked; }
    // Bars new casts only: a running execution and a running cooldown go on.
    void SetLocked(bool locked) final { m_IsLocked = locked; }
    bool LockOtherSkill() const final { return m_LockOtherSkills; }
    void SetLockOtherSkill(bool locks) final { m_LockOtherSkills = locks; }
    bool IsPassive() const final { return m_IsPassive; }
    void SetPassive(bool passive) final { m_IsPassive = passive; }
    bool InvokeCastingSkillManually() const final { return m_InvokeCastingSkillManually; }
    void SetInvokeCastingSkillManually(bool manually) final { m_InvokeCastingSkillManually = manually; }
    bool StartCooldownManually() const final { return m_StartCooldownManually; }
    void SetStartCooldownManually(bool manually) final { m_StartCooldownManually = manually; }
    const std::string& CastingAnimation() const final { return m_CastingAnimation; }
    float CastingRange() const final { return m_CastingRange; }

    float Cooldown() const final { return m_Cooldown; }
    // Leaves the timer alone, so a change counts at once: with 6 of 10 seconds gone, a cut to 5
    // ends the cooldown at the next OnUpdate.
    void SetCooldown(float seconds) final { m_Cooldown = seconds; }
    float StartingCooldown() const final { return m_StartingCooldown; }
    void SetStartingCooldown(float seconds) final;
    bool CastNoCooldown() const final { return m_CastNoCooldown; }
    void SetCastNoCooldown(bool skips) final;
    bool IsCooldown() const final { return m_IsCooldown; }
    float RemainingCooldownTime() const final { return WithinCooldown(m_Cooldown - m_CooldownTimer); }
    bool IsCooldownTimerRunning() const final { return m_IsCooldownTimerRunning; }
    // A paused cooldown still counts as cooling, so the skill cannot be cast meanwhile.
    void SetActiveCooldownTimer(bool active) final { m_IsCooldownTimerRunning = active; }
    void StartCooldown() final;
    void ResetCooldown() final;
    // With a cooldown of 10 and the timer at 7, a duration of 5 gives 12, held at 10. The cooldown
    // then ends in the next OnUpdate, not here, so OnCooldownComplete still runs.
    void FasterCooldown(float duration) final { m_CooldownTimer = WithinCooldown(m_CooldownTimer + duration); }

    // The passive, ignore and auto-cast marks have no say here; it is up to callers to heed them.
    bool CanCast() const final { return !m_IsLocked && !m_IsCooldown && !m_IsExecuting; }
    void Cast() final;
    void InvokeCastingSkill() final;
    bool IsExecuting() const final { return m_IsExecuting; }
    void SetExecuting(bool executing) final;
    // An override of this or of Reset must call the base, as MultiTaskSkill does, or the skill
    // goes on executing.
    void Stop() override;
    void Reset() override;

    Engine::Calls<>& OnCastingEvent() final { return m_OnCasting; }
    Engine::Calls<>& OnExitEvent() final { return m_OnExit; }

protected:
    virtual void OnInit() {}

    /// Only when the cooldown has run out, not when it is reset.
    virtual void OnCooldownComplete() {}

    // Runs once for each accepted cast, with the executing flag already set.
    virtual void OnCasting() {}
    virtual void OnExecuting() {}

    /// The skill still reads as executing.
    virtual void OnExit() { m_OnExit(); }

private:
    float WithinCooldown(float seconds) const;

    // What every frame touches comes first.
    bool m_IsCooldown = false;
    bool m_IsExecuting = false;
    bool m_IsLocked = false;
    bool m_Ignore = false;
    bool m_IsCooldownTimerRunning = true;
    // Stop does not look at this, so whoever interrupts the skill has to ask first.
    bool m_Interruptible = true;
    bool m_LockOtherSkills = true;
    float m_Cooldown = 0.0f;
    /// Counts up.
    float m_CooldownTimer = 0.0f;

    int m_Id = 0;
    int m_Priority = 0;
    bool m_IsPassive = false;
    bool m_AutoCast = false;
    bool m_InvokeCastingSkillManually = false;
    bool m_StartCooldownManually = false;
    // Used up by the next StartCooldown, and dropped by Reset.
    bool m_CastNoCooldown = false;
    float m_StartingCooldown = 0.0f;
    float m_CastingRange = 0.0f;
    std::string m_CastingAnimation;
    Engine::Calls<> m_OnCasting;
    Engine::Calls<> m_OnExit;
    Engine::Calls<> m_OnInterrupt;
    Engine::Ref<Actor> m_Caster;
};
