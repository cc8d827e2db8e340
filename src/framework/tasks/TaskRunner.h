#pragma once

#include "engine/core/Signal.h"
#include "framework/tasks/Task.h"

#include <cstdint>

namespace Core {

/// Runs the graph of the tasks on and below its object, as they stand at its creation. Any step may stop its own
/// runner; nothing more of that run happens then.
class TaskRunner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TaskRunner>& schema);

    /// Resets every task and begins the first group. Does nothing while running, or without tasks.
    void RunTask();

    /// Ends the tasks that are running, and resets them all. Does nothing while idle.
    void StopTask();

    /// The frame's step, for the module: runs the current group, or else moves on from it once its task has completed.
    void Notify();

    /// At every stop, whether the chain has ended or not. A listener may start the runner again.
    Engine::Signal<>& OnComplete() { return m_OnComplete; }

    bool IsRunning() const { return m_IsRunning; }
    Engine::Ref<Task> CurrentTask() const { return m_CurrentTask; }
    const Task::Group& Tasks() const { return m_Tasks; }

    /// What becomes of the runner's object at a stop.
    bool DeactiveAfterCompletion() const { return m_DeactiveAfterCompletion; }
    void SetDeactiveAfterCompletion(bool deactivate) { m_DeactiveAfterCompletion = deactivate; }
    bool DestroyAfterCompletion() const { return m_DestroyAfterCompletion; }
    void SetDestroyAfterCompletion(bool destroy) { m_DestroyAfterCompletion = destroy; }

private:
    friend class TaskRunnerMgr;

    void OnCreate() override;

    /// Visits the tasks that are still there. False when a visit has stopped or restarted the runner, which ends it.
    template <class Visit>
    bool Walk(const Task::Group& tasks, Visit visit);

    bool Enter(Task& task);
    void RunGroup(const Task& current);
    void MoveOn(const Task& current);
    Task* NextNotIgnored(const Task& task) const;
    void Retire();

    bool m_DestroyAfterCompletion = false;
    bool m_DeactiveAfterCompletion = false;
    bool m_IsRunning = false;
    /// Changes at every start and stop.
    std::uint32_t m_Epoch = 0;
    Engine::Ref<Task> m_StartingTask;
    Engine::Ref<Task> m_CurrentTask;
    Task::Group m_Tasks;
    Engine::Signal<> m_OnComplete;

    /// The module's notes: where it last put this runner in its list, and the frame in which it last notified it.
    std::size_t m_Slot = 0;
    std::int64_t m_NotifiedFrame = -1;
};

} // namespace Core
