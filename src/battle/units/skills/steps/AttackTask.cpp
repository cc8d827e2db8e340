/*
 * Drives an attack whose blow a derived class supplies. OnStart subscribes to the caster's events,
 * OnBegin attacks at once if there is no event to wait for, and otherwise Run keeps the animation
 * playing while OnEvent passes its events on to OnAttack or OnOtherEvent.
 */
#include "battle/units/skills/steps/AttackTask.h"

#include "battle/units/actors/Actor.h"
#include "battle/units/skills/steps/RigCheck.h"

void AttackTask::Describe(Engine::Schema<AttackTask>& schema) {
    schema.Extends<SkillTask>();
    schema.Field("damageDealer", &AttackTask::m_DamageDealer);
    schema.Field("syncTimeScale", &AttackTask::m_SyncTimeScale);
}

void AttackTask::OnValidate() const {
    const Actor& caster = FindCaster();
    if (!m_Animation.empty()) {
        CheckRig(caster, m_Animation, m_EventName);
    }
}

void AttackTask::OnStart() {
    Caster().Animation().SubscribeEvent({this, &AttackTask::OnEvent});
}

void AttackTask::OnBegin() {
    if (!WaitsForEvent()) {
        Attack();
        SetCompleted(true);
    }
}

void AttackTask::Run() {
    SkillTask::Run();
    Core::IAnimation& animation = Caster().Animation();
    // EnsurePlay comes first, so that the end of whatever played before is not taken for the end
    // of this animation.
    if (!m_Animation.empty() && animation.EnsurePlay(m_Animation, false, false) &&
        animation.IsCurrentAnimationComplete()) {
        OnAnimationComplete();
    }
}

void AttackTask::End() {
    SkillTask::End();
    RestoreTimeScale();
}

void AttackTask::RestoreTimeScale() const {
    if (m_SyncTimeScale) {
        Caster().Animation().SetAnimationTimeScale(1.0f);
    }
}

void AttackTask::OnEvent(const Engine::TrackEntry&, const Engine::RigEvent& event) {
    // The subscription outlasts a single cast, so events of the caster's other steps and
    // animations arrive here too.
    if (!IsRunning() || !Caster().Animation().IsPlaying(m_Animation)) {
        return;
    }
    if (event.name == m_EventName) {
        OnAttack();
    } else {
        OnOtherEvent(event);
    }
}
