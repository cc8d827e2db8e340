#pragma once

#include "battle/units/skills/IStopHandler.h"
#include "battle/units/skills/Skill.h"
#include "framework/tasks/TaskRunner.h"

/// A skill that executes for as long as the `TaskRunner` on its object runs the steps below it.
///
/// One that is broken off reports its exit twice: for the break, and for the runner's stop.
class MultiTaskSkill final : public Skill {
public:
    Engine::Ref<Core::Task> CurrentTask() const { return RequireComponent<Core::TaskRunner>().CurrentTask(); }
    const Core::Task::Group& Tasks() const { return RequireComponent<Core::TaskRunner>().Tasks(); }

    void Stop() override;
    void Reset() override;

private:
    void OnValidate() const override;
    void OnInit() override;
    void OnCasting() override;
    void OnExit() override;

    void OnComplete() { SetExecuting(false); }
    void StopRunner() const;

    /// None until `Init`.
    Engine::Ref<Core::TaskRunner> m_TaskRunner;
    std::vector<Engine::Ref<IStopHandler>> m_StopHandlers;
};
