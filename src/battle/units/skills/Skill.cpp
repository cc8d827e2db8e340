/*
 * Carries a skill from cast to exit and times the cooldown between casts. Init comes first, then
 * OnUpdate every frame. SetExecuting is the one place where the executing flag is cleared, whether
 * the skill ends by itself, is stopped or is reset, so the exit hook runs on each of these ways.
 */
#include "battle/units/skills/Skill.h"

#include "battle/units/actors/Actor.h"
#include "engine/time/Time.h"
#include "framework/core/GameCore.h"
#include "framework/events/CombatEvents.h"

#include <algorithm>

void Skill::Describe(Engine::Schema<Skill>& schema) {
    schema.Extends<Component>();
    schema.Field("id", &Skill::m_Id);
    schema.Field("priority", &Skill::m_Priority);
    schema.Field("isLocked", &Skill::m_IsLocked);
    schema.Field("ignore", &Skill::m_Ignore);
    schema.Field("isPassive", &Skill::m_IsPassive);
    schema.Field("autoCast", &Skill::m_AutoCast);
    schema.Field("interruptible", &Skill::m_Interruptible);
    schema.Field("cooldown", &Skill::m_Cooldown);
    schema.Field("startingCooldown", &Skill::m_StartingCooldown);
    schema.Field("castingAnimation", &Skill::m_CastingAnimation);
    schema.Field("lockOtherSkills", &Skill::m_LockOtherSkills);
    schema.Field("invokeCastingSkillManually", &Skill::m_InvokeCastingSkillManually);
    schema.Field("startCooldownManually", &Skill::m_StartCooldownManually);
    schema.Field("castingRange", &Skill::m_CastingRange);
    schema.Field("onCasting", &Skill::m_OnCasting);
    schema.Field("onExit", &Skill::m_OnExit);
    schema.Field("onInterrupt", &Skill::m_OnInterrupt);
    schema.Operation("Cast", &Skill::Cast);
    schema.Operation("Stop", &Skill::Stop);
    schema.Operation("SetExecuting", &Skill::SetExecuting);
    schema.Operation("SetLocked", &Skill::SetLocked);
}

void Skill::Init(Actor& actor) {
    m_Caster = actor;
    if (m_StartingCooldown > 0.0f) {
        StartCooldown();
    }
    // Last, so that a Cast from the hook has its caster and is refused while a starting cooldown
    // runs.
    OnInit();
}

void Skill::OnUpdate() {
    if (m_IsCooldown) {
        if (m_IsCooldownTimerRunning) {
            m_CooldownTimer += Engine::Time::Delta();
        }
        // Tested even while the timer is paused, because FasterCooldown can fill it then. The
        // reset precedes the hook, since PassiveSkill casts there and CanCast refuses a cooling
        // skill.
        if (m_CooldownTimer >= m_Cooldown) {
            ResetCooldown();
            OnCooldownComplete();
        }
    }
    if (m_IsExecuting) {
        OnExecuting();
    }
}

void Skill::SetStartingCooldown(float seconds) {
    m_StartingCooldown = seconds;
    m_IsCooldown = true;
    // The timer counts up: with a cooldown of 10 and 3 seconds given it starts at 7. Given 12, it
    // would be -2 and is held at 0.
    m_CooldownTimer = WithinCooldown(m_Cooldown - seconds);
}

void Skill::SetCastNoCooldown(bool skips) {
    m_CastNoCooldown = skips;
    if (skips && m_IsCooldown) {
        ResetCooldown();
    }
}

void Skill::StartCooldown() {
    // Reading the flag also clears it, so it spares one cooldown and the next runs as usual.
    if (!std::exchange(m_CastNoCooldown, false)) {
        m_CooldownTimer = 0.0f;
        m_IsCooldown = true;
    }
}

void Skill::ResetCooldown() {
    m_CooldownTimer = 0.0f;
    m_IsCooldown = false;
}

float Skill::WithinCooldown(float seconds) const {
    return std::max(std::min(seconds, m_Cooldown), 0.0f);
}

void Skill::Cast() {
    if (!CanCast()) {
        return;
    }
    if (!m_InvokeCastingSkillManually) {
        InvokeCastingSkill();
    }
    if (!m_StartCooldownManually) {
        StartCooldown();
    }
    // Set before the hook, so that steps which complete inside OnCasting can clear it again.
    m_IsExecuting = true;
    OnCasting();
}

void Skill::InvokeCastingSkill() {
    GameCore::Event().Fire(this, CastSkillEventArgs::Create(m_Caster, this));
    m_OnCasting();
}

void Skill::SetExecuting(bool executing) {
    if (m_IsExecuting && !executing) {
        OnExit();
    }
    m_IsExecuting = executing;
}

void Skill::Stop() {
    // Announced even when the skill is not executing; the exit is reported only when it is.
    GameCore::Event().Fire(this, InterruptSkillEventArgs::Create(m_Caster, this));
    m_OnInterrupt();
    SetExecuting(false);
}

void Skill::Reset() {
    // Ends without the interrupt event. Clearing the cooldown afterwards also removes one that an
    // exit listener has started.
    SetExecuting(false);
    ResetCooldown();
    m_CastNoCooldown = false;
}
