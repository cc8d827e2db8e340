/*
 * Close-range attacks that look for colliders ahead and strike each one found. SweepTask holds the
 * common path: Attack calls Sweep to fill m_Hits, then PrepareBlow and Strike for each entry.
 * MeleeTask adds a chain of animations and goes straight for a current target, while MeleeAoeTask
 * changes the damage from blow to blow.
 */
#include "battle/units/skills/steps/MeleeTasks.h"

#include "battle/units/actors/Actor.h"
#include "battle/units/skills/steps/RigCheck.h"

namespace {

void CheckThatItStrikes(bool isAnimated, std::string_view eventName) {
    // Without an event WaitsForEvent is false, so the step would attack and complete in OnBegin
    // instead of striking during the animation.
    if (isAnimated && eventName.empty()) {
        Engine::Fail(R"("eventName" is missing, so the animation would never strike)");
    }
}

} // namespace

void SweepTask::Describe(Engine::Schema<SweepTask>& schema) {
    schema.Extends<AttackTask>();
    schema.Field("eventName", &SweepTask::m_EventName);
    schema.Field("targetLayerMask", &SweepTask::m_TargetLayerMask);
    schema.Field("hitRange", &SweepTask::m_HitRange);
    schema.Field("hitRadius", &SweepTask::m_HitRadius);
    schema.Field("targetNumber", &SweepTask::m_TargetNumber);
    schema.Field("facingTarget", &SweepTask::m_FacingTarget);
    schema.Field("onAttack", &SweepTask::m_OnAttack);
    schema.Field("onHit", &SweepTask::m_OnHit);
}

void SweepTask::OnValidate() const {
    AttackTask::OnValidate();
    CheckThatItStrikes(!m_Animation.empty(), m_EventName);
    if (m_TargetNumber < 1) {
        Engine::Fail(R"("targetNumber" must be at least 1)");
    }
}

void SweepTask::OnCreate() {
    AttackTask::OnCreate();
    m_Hits.resize(m_TargetNumber);
}

void SweepTask::OnStart() {
    AttackTask::OnStart();
    m_DamageDealer.DamageSource().SetValue(BaseDamage());
}

void SweepTask::OnBegin() {
    if (WaitsForEvent()) {
        Caster().Movement().SetMoving(false);
    }
    // Turns before AttackTask::OnBegin, which may attack at once, because the sweep goes the way
    // the caster faces.
    if (m_FacingTarget && Caster().AI()) {
        FaceTarget();
    }
    AttackTask::OnBegin();
}

void SweepTask::Attack() {
    m_OnAttack();
    const int count = Sweep(m_Hits);
    for (int index = 0; index < count; ++index) {
        // Must come before Strike, since it may change the damage that m_DamageDealer is about to
        // deal.
        PrepareBlow(index);
        if (Strike(m_DamageDealer, m_Hits[index])) {
            m_OnHit();
        }
    }
}

float SweepTask::BaseDamage() const {
    return Caster().Stat().GetBaseValue(StatKey::Damage);
}

void MeleeTask::Describe(Engine::Schema<MeleeTask>& schema) {
    schema.Extends<SweepTask>();
    schema.Field("animations", &MeleeTask::m_Animations);
}

void MeleeTask::OnValidate() const {
    SweepTask::OnValidate();
    // The base check sees only m_Animation, which this task leaves empty until it begins, so the
    // list is checked here.
    CheckThatItStrikes(!m_Animations.empty(), m_EventName);
    for (const std::string& animation : m_Animations) {
        CheckRig(FindCaster(), animation, m_EventName);
    }
}

void MeleeTask::OnBegin() {
    // The last cast left the index and m_Animation at the end of the chain. Both are set before
    // SweepTask::OnBegin, which reads m_Animation to decide whether to wait for the event.
    m_CurrentAnimationIndex = 0;
    if (!m_Animations.empty()) {
        m_Animation = m_Animations.front();
    }
    SweepTask::OnBegin();
}

void MeleeTask::OnAttack() {
    // A current target is struck alone and without a range check; the sweep is used only when
    // there is none.
    const Engine::Ref<Actor> target = Caster().TargetFinder().CurrentTarget();
    if (!target) {
        Attack();
    } else if (Strike(m_DamageDealer, *target)) {
        m_OnHit();
    }
}

void MeleeTask::OnAnimationComplete() {
    // With three animations the index goes 0, 1, 2, and the step completes at 2 because 2 + 1
    // equals the size. An empty list never gets here, since Run reports no end without an
    // animation.
    if (m_CurrentAnimationIndex + 1 == m_Animations.size()) {
        SetCompleted(true);
        return;
    }
    // Run and OnEvent go by m_Animation, so from here on they follow the new animation and its
    // strikes.
    m_Animation = m_Animations[++m_CurrentAnimationIndex];
    Caster().Animation().Play(m_Animation, false, true);
}

int MeleeTask::Sweep(std::span<Engine::RayHit> hits) const {
    const IMovement& movement = Caster().Movement();
    // The circle starts one radius ahead, so that its rim touches the caster's centre. With
    // m_HitRange 2 and m_HitRadius 0.3 its centre travels 1.7, from 0.3 to 2.0, and the rim
    // reaches 2.3.
    const Engine::Vec2 origin = Caster().CenterPosition() + Engine::Vec2(m_HitRadius * movement.DirectionSign(), 0.0f);
    return Engine::Physics::CircleCast(origin, m_HitRadius, movement.FacingDirection(), m_HitRange - m_HitRadius,
                                       m_TargetLayerMask, hits);
}

void MeleeAoeTask::Describe(Engine::Schema<MeleeAoeTask>& schema) {
    schema.Extends<SweepTask>();
    schema.Field("animation", &MeleeAoeTask::m_Animation);
    schema.Field("damageAOE", &MeleeAoeTask::m_DamageAOE);
}

int MeleeAoeTask::Sweep(std::span<Engine::RayHit> hits) const {
    return Engine::Physics::Raycast(Caster().CenterPosition(), Caster().Movement().FacingDirection(), m_HitRange,
                                    m_TargetLayerMask, hits);
}

void MeleeAoeTask::PrepareBlow(int index) {
    // Set for every entry, because the value stays in the damage source. With a base of 10 and a
    // factor of 1.5 the first blow is 15, and the next must be put back to 10. If the nearest
    // collider takes no blow, the factor does not pass to the next one.
    m_DamageDealer.DamageSource().SetValue(index == 0 ? BaseDamage() * m_DamageAOE : BaseDamage());
}
