/*
 * Moves the caster forward in each Run and casts a ray ahead until it meets something, then
 * strikes what it met and completes. The hit buffer is sized once in OnCreate and reused by every
 * ray, and its size limits how many targets one blow can reach.
 */
#include "battle/units/skills/steps/ChargeToTargetTask.h"

#include "battle/units/actors/Actor.h"
#include "battle/units/skills/steps/RigCheck.h"

void ChargeToTargetTask::Describe(Engine::Schema<ChargeToTargetTask>& schema) {
    schema.Extends<SkillTask>();
    schema.Field("speed", &ChargeToTargetTask::m_Speed);
    schema.Required("chargeAnimation", &ChargeToTargetTask::m_ChargeAnimation);
    schema.Field("targetLayerMask", &ChargeToTargetTask::m_TargetLayerMask);
    schema.Field("hitRange", &ChargeToTargetTask::m_HitRange);
    schema.Field("damageDealer", &ChargeToTargetTask::m_DamageDealer);
    schema.Field("targetNumber", &ChargeToTargetTask::m_TargetNumber);
    schema.Field("onCharge", &ChargeToTargetTask::m_OnCharge);
    schema.Field("onHit", &ChargeToTargetTask::m_OnHit);
}

void ChargeToTargetTask::OnValidate() const {
    CheckRig(FindCaster(), m_ChargeAnimation);
    // With no room in the buffer or no layer to hit, StrikeAhead would return false in every
    // frame.
    if (m_TargetNumber < 1 || m_TargetLayerMask == Engine::LayerMask()) {
        Engine::Fail(R"(a charge never ends without a "targetLayerMask" and a "targetNumber" of at least 1)");
    }
}

void ChargeToTargetTask::OnCreate() {
    SkillTask::OnCreate();
    m_Hits.resize(m_TargetNumber);
}

void ChargeToTargetTask::OnStart() {
    m_DamageDealer.DamageSource().SetValue(Caster().Stat().GetBaseValue(StatKey::Damage));
}

void ChargeToTargetTask::OnBegin() {
    // Fixed for the whole charge. The ray in StrikeAhead uses the current facing instead, so the
    // two differ if the caster is turned on the way.
    m_ChargeDir = Caster().Movement().FacingDirection();
}

void ChargeToTargetTask::Run() {
    SkillTask::Run();
    // Beneath a step that takes longer, it is still run after its blow.
    if (IsCompleted()) {
        return;
    }
    m_OnCharge();
    Advance();
    if (StrikeAhead()) {
        SetCompleted(true);
    }
}

void ChargeToTargetTask::Advance() const {
    Caster().Animation().Play(m_ChargeAnimation, true, false);
    IMovement& movement = Caster().Movement();
    // Released in every frame of the charge, so a movement lock set meanwhile lasts no longer than
    // until the next Run.
    movement.SetLockMovement(false);
    movement.MoveDirection(m_ChargeDir, m_Speed);
}

bool ChargeToTargetTask::StrikeAhead() {
    const int count = Engine::Physics::Raycast(Caster().CenterPosition(), Caster().Movement().FacingDirection(),
                                               m_HitRange, m_TargetLayerMask, m_Hits);
    // Entries past the count are left from earlier rays. With m_TargetNumber 3 and two hits, only
    // entries 0 and 1 may be read.
    for (const Engine::RayHit& hit : std::span(m_Hits).first(count)) {
        if (Strike(m_DamageDealer, hit)) {
            m_OnHit();
        }
    }
    return count > 0;
}
