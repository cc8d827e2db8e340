/*
 * Ties a skill's executing state to its task runner: a cast runs the steps, their completion ends
 * the execution, and an end stops the runner. Init has to come first, as it finds the runner and
 * the stop handlers.
 */
#include "battle/units/skills/MultiTaskSkill.h"

void MultiTaskSkill::OnValidate() const {
    RequireComponent<Core::TaskRunner>();
    if (Core::Task::GroupOf(GetObject()).empty()) {
        Engine::Fail("it has no step, so it would never end");
    }
}

void MultiTaskSkill::OnInit() {
    const std::vector<IStopHandler*> handlers = GetObject().GetComponentsInChildren<IStopHandler>();
    m_StopHandlers.assign(handlers.begin(), handlers.end());
    m_TaskRunner = RequireComponent<Core::TaskRunner>();
    m_TaskRunner->OnComplete().Add({this, &MultiTaskSkill::OnComplete});
}

void MultiTaskSkill::OnCasting() {
    if (m_TaskRunner) {
        m_TaskRunner->RunTask();
    }
}

void MultiTaskSkill::OnExit() {
    Skill::OnExit();
    StopRunner();
}

void MultiTaskSkill::Stop() {
    Skill::Stop();
    for (const Engine::Ref<IStopHandler>& handler : m_StopHandlers) {
        if (handler) {
            handler->OnStop();
        }
    }
    // Skill::Stop reaches OnExit only while the skill executes, so this call covers a skill that
    // does not.
    StopRunner();
}

void MultiTaskSkill::Reset() {
    Skill::Reset();
    StopRunner();
}

void MultiTaskSkill::StopRunner() const {
    if (m_TaskRunner) {
        m_TaskRunner->StopTask();
    }
}
