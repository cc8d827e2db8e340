/*
 * Four small steps that turn the caster, pin an aim bone, wait, or change the actor's state. The
 * first two put their work into OnBegin and leave the check for ignored steps to SkillTask. The
 * other two derive from Core::Task directly, so they call its Begin themselves, and
 * ChangeStateTask makes that check on its own.
 */
#include "battle/units/skills/steps/SmallTasks.h"

#include "battle/units/actors/Actor.h"
#include "battle/units/skills/Nearest.h"
#include "engine/time/Time.h"

#include <algorithm>

void FacingTargetTask::Describe(Engine::Schema<FacingTargetTask>& schema) {
    schema.Extends<SkillTask>();
    schema.Field("once", &FacingTargetTask::m_Once);
}

void FacingTargetTask::OnBegin() {
    if (m_Once) {
        FaceTarget();
        SetCompleted(true);
    }
}

void FacingTargetTask::Run() {
    SkillTask::Run();
    if (!m_Once) {
        FaceTarget();
    }
}

void SetAimToTargetTask::Describe(Engine::Schema<SetAimToTargetTask>& schema) {
    schema.Extends<SkillTask>();
    schema.Required("aimBone", &SetAimToTargetTask::m_AimBone);
}

void SetAimToTargetTask::OnBegin() {
    // Without a target the bone is left alone, but the step completes all the same.
    if (const Engine::Ref<Actor> target = Caster().TargetFinder().CurrentTarget()) {
        m_AimBone->SetOverridesPosition(true);
        m_AimBone->GetObject().SetPosition(target->Position());
    }
    SetCompleted(true);
}

void SetAimToTargetTask::End() {
    SkillTask::End();
    // Released whether or not OnBegin found a target, so this may reach a bone that was not
    // pinned.
    m_AimBone->SetOverridesPosition(false);
}

void WaitTask::Describe(Engine::Schema<WaitTask>& schema) {
    schema.Extends<Task>();
    schema.Field("duration", &WaitTask::m_Duration);
}

void WaitTask::Begin() {
    Task::Begin();
    // A wait that was cut short leaves part of its count behind, so each new one starts from zero
    // here.
    m_Timer = 0.0f;
}

void WaitTask::Run() {
    Task::Run();
    m_Timer += Engine::Time::Delta();
    // The frame's time is added before the test. A duration of 0.5 with frames of 0.2 completes in
    // the third Run, at 0.6, and a duration of 0 in the first.
    if (m_Timer >= m_Duration) {
        SetCompleted(true);
        m_Timer = 0.0f;
    }
}

void ChangeStateTask::Describe(Engine::Schema<ChangeStateTask>& schema) {
    schema.Extends<Task>();
    schema.Field("actor", &ChangeStateTask::m_Actor);
    schema.Required("stateType", &ChangeStateTask::m_StateType);
}

void ChangeStateTask::OnValidate() const {
    const Engine::Object& unit = Nearest(*this, m_Actor).GetObject();
    // Is compares exact classes, so a state derived from the named one does not satisfy the check.
    const auto isMeant = [this](const FsmState* state) { return state->Is(m_StateType); };
    if (std::ranges::none_of(unit.GetComponentsInChildren<FsmState>(), isMeant)) {
        Engine::Fail(R"({} lacks the state that "stateType" names)", unit.Path());
    }
}

void ChangeStateTask::OnCreate() {
    m_Actor = Nearest(*this, m_Actor);
}

void ChangeStateTask::Begin() {
    Task::Begin();
    if (Ignore()) {
        return;
    }
    // The earlier setting is remembered and put back, so a unit whose AI was already off does not
    // come out of this step with it on.
    const bool wasSteered = m_Actor->AI();
    m_Actor->SetAI(false);
    m_Actor->Fsm().ChangeState(m_StateType);
    m_Actor->SetAI(wasSteered);
    SetCompleted(true);
}
