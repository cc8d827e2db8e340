#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Core {

/// One step of a graph below a `TaskRunner`. Tasks on sibling objects run one after another, and a task runs together
/// with its group: itself and every task beneath it. A step calls the base of what it overrides, and completes itself
/// with `SetCompleted`.
class Task : public Engine::Component {
public:
    using Group = std::vector<Engine::Ref<Task>>;

    static void Describe(Engine::Schema<Task>& schema);

    /// The tasks on the object and on its active descendants, depth first.
    static Group GroupOf(const Engine::Object& object);

    /// An ignored task is completed from the start, and never runs.
    bool Ignore() const { return m_Ignore; }
    void SetIgnore(bool ignore) { m_Ignore = ignore; }

    /// From `Begin` to `End`, even once completed.
    bool IsRunning() const { return m_IsRunning; }
    void SetRunning(bool running) { m_IsRunning = running; }

    bool IsCompleted() const { return m_IsCompleted; }
    void SetCompleted(bool completed) { m_IsCompleted = completed; }

    bool CompleteWhenAllChildrenStop() const { return m_CompleteWhenAllChildrenStop; }

    /// Makes the runner stop after this task's next `Run`.
    bool ForceInterruptTask() const { return m_ForceInterruptTask; }
    void SetForceInterruptTask(bool interrupt) { m_ForceInterruptTask = interrupt; }

    /// Either of these two keeps the task from taking its relations from the tree. Without a group it can only run
    /// beneath another task.
    bool IsStandalone() const { return m_Standalone; }
    bool ManuallySetUpRelation() const { return m_ManuallySetUpRelation; }
    void SetManuallySetUpRelation(bool manually) { m_ManuallySetUpRelation = manually; }

    Engine::Ref<Task> NextTask() const { return m_NextTask; }
    void SetNextTask(Engine::Ref<Task> next) { m_NextTask = next; }

    const Group& ParallelTasks() const { return m_ParallelTasks; }

    virtual void Begin();
    virtual void End();

    /// Every frame while a group that holds the task is the current one, also after the task has completed.
    virtual void Run();

    /// Once, when the runner is created. A next sibling without a task ends the chain.
    virtual void SetupTaskRelationship();

protected:
    void SetCompleteWhenAllChildrenStop(bool complete) { m_CompleteWhenAllChildrenStop = complete; }
    void SetParallelTasks(Group group) { m_ParallelTasks = std::move(group); }

private:
    bool m_ManuallySetUpRelation = false;
    bool m_Ignore = false;
    bool m_Standalone = false;
    bool m_CompleteWhenAllChildrenStop = false;
    bool m_IsCompleted = false;
    bool m_IsRunning = false;
    bool m_ForceInterruptTask = false;
    Engine::Ref<Task> m_NextTask;
    Group m_ParallelTasks;
};

} // namespace Core
