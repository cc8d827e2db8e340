/*
 * Carries what skill steps have in common: finding the actor and the skill, announcing the cast,
 * starting the cooldown and landing blows. OnCreate settles both references first, since the later
 * calls use them. Begin is final and does the shared work before it hands over to OnBegin, where a
 * derived step puts its own. OnStop is final too and leads to Interrupt.
 */
#include "battle/units/skills/steps/SkillTask.h"

#include "battle/units/actors/Actor.h"
#include "battle/units/damage/DamageDealer.h"
#include "battle/units/skills/Nearest.h"
#include "engine/physics/Physics.h"
#include "framework/core/GameCore.h"
#include "framework/events/CombatEvents.h"

void SkillTask::Describe(Engine::Schema<SkillTask>& schema) {
    schema.Extends<Task>();
    schema.Field("skillId", &SkillTask::m_SkillId);
    schema.Field("invokeCastingSkill", &SkillTask::m_InvokeCastingSkill);
    schema.Field("cooldownAtBegin", &SkillTask::m_CooldownAtBegin);
    schema.Field("cooldownAtEnd", &SkillTask::m_CooldownAtEnd);
    schema.Field("skill", &SkillTask::m_Skill);
    schema.Field("actor", &SkillTask::m_Actor);
}

void SkillTask::SetCaster(Actor& caster) {
    m_Actor = caster;
}

Actor& SkillTask::FindCaster() const {
    return Nearest(*this, m_Actor);
}

void SkillTask::OnCreate() {
    m_Actor = FindCaster();
    if (!m_Skill) {
        m_Skill = GetObject().GetComponentInParent<::Skill>();
    }
}

void SkillTask::Begin() {
    Task::Begin();
    if (Ignore()) {
        return;
    }
    if (m_InvokeCastingSkill && m_Skill && m_Skill->InvokeCastingSkillManually()) {
        m_Skill->InvokeCastingSkill();
    }
    // With only the begin flag set the cooldown starts here, and with only the end flag it waits
    // for End. StartsCooldown has already tested m_Skill, so the call needs no null check.
    if (m_CooldownAtBegin && !m_CooldownAtEnd && StartsCooldown()) {
        m_Skill->StartCooldown();
    }
    OnBegin();
}

void SkillTask::End() {
    Task::End();
    if (!Ignore() && m_CooldownAtEnd && !m_CooldownAtBegin && StartsCooldown()) {
        m_Skill->StartCooldown();
    }
}

void SkillTask::OnStop() {
    // Either flag is enough here, unlike in Begin and End. The IsCooldown test keeps a cooldown
    // that Begin started from being started again.
    if ((m_CooldownAtBegin || m_CooldownAtEnd) && StartsCooldown() && !m_Skill->IsCooldown()) {
        m_Skill->StartCooldown();
    }
    SetCompleted(true);
    Interrupt();
}

void SkillTask::FaceTarget() const {
    if (const Engine::Ref<Actor> target = Caster().TargetFinder().CurrentTarget()) {
        Caster().Movement().LookAt(target->Position());
    }
}

bool SkillTask::Strike(DamageDealer& dealer, Actor& target) {
    if (!dealer.DealDamage(Caster(), target).Success) {
        return false;
    }
    const auto hit = HittedSkillEventArgs::Create(m_Actor, target);
    // A step without a skill still fires the event, with SkillId as Create left it.
    if (m_Skill) {
        hit->SkillId = m_Skill->Id();
    }
    GameCore::Event().Fire(this, hit);
    return true;
}

bool SkillTask::Strike(DamageDealer& dealer, const Engine::RayHit& hit) {
    // A ray that met nothing and a collider without an actor both give null, which counts as a
    // failed blow.
    Actor* target = hit ? hit.collider->GetComponent<Actor>() : nullptr;
    return target && Strike(dealer, *target);
}
