/*
 * Drives a skill from its own frame updates: OnFrame checks the locks and the use limit, then
 * spends the starting delay, and only after that casts. The delay advances only in frames that
 * pass MayCast, so a locked caster or skill holds the wait up.
 */
#include "battle/units/skills/triggers/AutoCast.h"

#include "battle/units/actors/Actor.h"
#include "engine/time/Time.h"

void AutoCast::Describe(Engine::Schema<AutoCast>& schema) {
    schema.Extends<Component>();
    schema.Required("skill", &AutoCast::m_Skill);
    schema.Field("startingDelay", &AutoCast::m_StartingDelay);
    schema.Field("numberOfUse", &AutoCast::m_NumberOfUse);
}

void AutoCast::OnStart() {
    m_Start = m_StartingDelay <= 0.0f;
    if (const Engine::Ref<Actor> actor = m_Skill->Caster()) {
        m_SkillCaster = actor->SkillCaster();
    }
}

void AutoCast::OnFrame() {
    if (!MayCast()) {
        return;
    }
    if (!m_Start) {
        // The frame that ends the delay does not cast; the first attempt comes in the next one.
        AwaitDelay();
    } else if (TryCast() && m_NumberOfUse > 0) {
        ++m_UseCount;
    }
}

bool AutoCast::MayCast() const {
    const bool isUsedUp = m_NumberOfUse > 0 && m_UseCount >= m_NumberOfUse;
    return m_SkillCaster && !m_SkillCaster->IsLocked() && m_Skill && !m_Skill->IsLocked() && !isUsedUp;
}

void AutoCast::AwaitDelay() {
    m_DelayTimer += Engine::Time::Delta();
    if (m_DelayTimer >= m_StartingDelay) {
        m_Start = true;
        m_DelayTimer = 0.0f;
    }
}

bool AutoCast::TryCast() const {
    // A skill that locks the others goes through the caster, whose answer decides whether a use is
    // counted. Another skill is cast directly and counts if it is executing afterwards.
    if (m_Skill->LockOtherSkill()) {
        return m_SkillCaster->CastSkillById(m_Skill->Id());
    }
    m_Skill->Cast();
    return m_Skill->IsExecuting();
}
