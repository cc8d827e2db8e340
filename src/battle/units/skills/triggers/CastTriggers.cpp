/*
 * Casts a skill when a condition on range, health or the way ahead is met. CastTrigger::OnFrame
 * keeps the order: readiness of unit and skill, then IsMet, then the interruption, then Cast.
 * Derived classes supply only the condition, and can use m_Actor and m_Skill in it because both
 * are settled before IsMet is asked.
 */
#include "battle/units/skills/triggers/CastTriggers.h"

#include "battle/units/actors/Actor.h"
#include "battle/units/skills/Nearest.h"
#include "battle/units/states/UnitStates.h"
#include "engine/physics/Physics.h"

#include <algorithm>

void CastTrigger::Describe(Engine::Schema<CastTrigger>& schema) {
    schema.Extends<Component>();
    schema.Field("limitUse", &CastTrigger::m_LimitUse);
    schema.Field("onCasting", &CastTrigger::m_OnCasting);
    schema.Field("skill", &CastTrigger::m_Skill);
    schema.Field("interuptOtherSkill", &CastTrigger::m_InteruptOtherSkill);
}

void CastTrigger::OnValidate() const {
    const Engine::Object& unit = Nearest<Actor>(*this).GetObject();
    // A skill on the unit's own object fails this, and so does one on a grandchild.
    if (FindSkill().GetObject().Parent() != &unit) {
        Engine::Fail("its skill must be on a direct child of {}", unit.Path());
    }
    // Cast switches to this state, and a machine refuses a change to a state that it does not
    // have.
    if (!unit.GetComponentInChildren<Unit_Skill_State>()) {
        Engine::Fail("{} has no Unit_Skill_State", unit.Path());
    }
}

void CastTrigger::OnCreate() {
    m_Actor = Nearest<Actor>(*this);
    m_Skill = FindSkill();
    m_Skill->SetAutoCast(true);
}

void CastTrigger::OnFrame() {
    Actor& unit = *m_Actor;
    const bool isUsedUp = m_LimitUse > 0 && m_UseCount >= m_LimitUse;
    // The order matters: the null test must precede CanCast, and IsAnyInRange relies on it too.
    // IsMet comes last, so its ray or its search through a set is spared when the skill is not
    // ready.
    if (unit.IsDead() || isUsedUp || !m_Skill || !m_Skill->CanCast() || !IsMet(unit)) {
        return;
    }
    if (m_InteruptOtherSkill) {
        unit.SkillCaster().InterruptAllSkills();
    }
    // Asked after the interruption, so a caster that is still busy puts the cast off to a later
    // frame without counting a use. With m_InteruptOtherSkill off, the trigger simply waits for a
    // free caster.
    if (!unit.SkillCaster().IsBusy()) {
        Cast(unit);
    }
}

void CastTrigger::Cast(Actor& unit) {
    // Listeners run before the count and the state change, so they still find the unit in its
    // former state.
    m_OnCasting();
    if (m_LimitUse > 0) {
        ++m_UseCount;
    }
    if (!unit.Fsm().IsCurrentState<Unit_Skill_State>()) {
        unit.Fsm().ChangeState<Unit_Skill_State>();
    }
    unit.SkillCaster().ForceCastSkillById(m_Skill->Id());
}

bool CastTrigger::IsAnyInRange(const ActorSet& actors) const {
    const Actor& unit = *m_Actor;
    const float range = m_Skill->CastingRange();
    return std::ranges::any_of(actors.Actors(), [&](const Engine::Ref<Actor>& other) {
        if (!other || other->NodeY() != unit.NodeY()) {
            return false;
        }
        const Engine::Vec2 way = other->Position() - unit.Position();
        // Squared lengths are compared, which spares a square root. With a range of 5, an offset
        // of (3, 4) gives 25 and is in range, while (4, 4) gives 32 and is not.
        return Engine::Dot(way, way) <= range * range;
    });
}

void CastOnChargeThreshold::Describe(Engine::Schema<CastOnChargeThreshold>& schema) {
    schema.Extends<CastTrigger>();
    schema.Field("targetLayerMask", &CastOnChargeThreshold::m_TargetLayerMask);
    schema.Field("chargeRage", &CastOnChargeThreshold::m_ChargeRage);
}

bool CastOnChargeThreshold::IsMet(const Actor& unit) const {
    // Room for one hit is enough, since only the number of hits is read.
    Engine::RayHit hit[1];
    return Engine::Physics::Raycast(unit.CenterPosition(), unit.Movement().FacingDirection(), m_ChargeRage,
                                    m_TargetLayerMask, hit) > 0;
}

void CastOnHealthThreshold::Describe(Engine::Schema<CastOnHealthThreshold>& schema) {
    schema.Extends<CastTrigger>();
    schema.Field("healthThreshold", &CastOnHealthThreshold::m_HealthThreshold);
}

bool CastOnHealthThreshold::IsMet(const Actor& unit) const {
    // The threshold itself counts. Nothing is remembered from an earlier cast, so the condition
    // goes on holding while health stays low, and the checks in OnFrame are what hold back a
    // repeat.
    return unit.Health().HealthPercentage() <= m_HealthThreshold;
}

void CastOnRangeAndHealthThreshold::Describe(Engine::Schema<CastOnRangeAndHealthThreshold>& schema) {
    schema.Extends<CastOnHealthThreshold>();
    schema.Required("activeEnemy", &CastOnRangeAndHealthThreshold::m_ActiveEnemy);
}

void CastOnRangeThreshold::Describe(Engine::Schema<CastOnRangeThreshold>& schema) {
    schema.Extends<CastTrigger>();
    schema.Required("activeEnemy", &CastOnRangeThreshold::m_ActiveEnemy);
}
