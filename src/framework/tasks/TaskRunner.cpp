/*
 * Drives a chain of task groups, one group at a time. `RunTask` enters the first group and
 * subscribes to the module, whose calls to `Notify` then run the current group or move on to the
 * next. A chain that ends, breaks or is interrupted goes through `StopTask`, which resets the
 * tasks, tells the listeners and retires the runner. Task code can call back into the runner at
 * any visit, so `RunTask` and `MoveOn` go on after a `Walk` only if it returns true.
 */
#include "framework/tasks/TaskRunner.h"

#include "engine/core/Log.h"
#include "framework/core/GameCore.h"
#include "framework/tasks/TaskRunnerMgr.h"

namespace Core {
namespace {

// Leaves the interrupt flag alone, so a request made before `RunTask` still counts in the new run.
// `StopTask` clears that flag itself.
void ClearProgress(Task& task) {
    task.SetCompleted(false);
    task.SetRunning(false);
}

} // namespace

void TaskRunner::Describe(Engine::Schema<TaskRunner>& schema) {
    schema.Extends<Component>();
    schema.Field("destroyAfterCompletion", &TaskRunner::m_DestroyAfterCompletion);
    schema.Field("deactiveAfterCompletion", &TaskRunner::m_DeactiveAfterCompletion);
    schema.Operation("RunTask", &TaskRunner::RunTask);
    schema.Operation("StopTask", &TaskRunner::StopTask);
}

template <class Visit>
bool TaskRunner::Walk(const Task::Group& tasks, Visit visit) {
    // A plain running flag would not do: a visit that stops and restarts the runner leaves it set,
    // while the epoch has moved on by two.
    const std::uint32_t epoch = m_Epoch;
    // By position, because a step may give itself another group.
    for (std::size_t index = 0; index < tasks.size() && m_Epoch == epoch; ++index) {
        if (Task* task = tasks[index].Get()) {
            visit(*task);
        }
    }
    return m_Epoch == epoch;
}

void TaskRunner::OnCreate() {
    m_Tasks = Task::GroupOf(GetObject());
    Walk(m_Tasks, [](Task& task) { task.SetupTaskRelationship(); });
    // The group is depth first, so this is a task on the runner's own object if it has one, or
    // else the first one beneath it.
    m_StartingTask = m_Tasks.empty() ? nullptr : m_Tasks.front();
}

void TaskRunner::RunTask() {
    if (m_IsRunning || !m_StartingTask) {
        return;
    }
    Walk(m_Tasks, ClearProgress);
    // Set before `Enter`, whose `StopTask` would otherwise return at once and never tell the
    // listeners of the failed start.
    m_IsRunning = true;
    ++m_Epoch;
    // The first group alone begins its ignored members too, which is how an ignored first task completes.
    if (Enter(*m_StartingTask) && Walk(m_StartingTask->ParallelTasks(), [](Task& task) { task.Begin(); })) {
        // Subscribing comes last, so a run that is stopped during `Begin` does not enter the
        // module's list. If that `Begin` also restarted the runner, the inner run has subscribed
        // already.
        GameCore::TaskRunner().Subscribe(*this);
    }
}

void TaskRunner::StopTask() {
    if (!m_IsRunning) {
        return;
    }
    // The runner becomes idle before any task is ended, so an `End` that calls `StopTask` again
    // does nothing. The new epoch also breaks off the walk from which this stop may have come.
    m_CurrentTask = nullptr;
    m_IsRunning = false;
    ++m_Epoch;
    Walk(m_Tasks, [](Task& task) {
        // `End` has to come before the reset, which clears the very flag tested here.
        if (task.IsRunning()) {
            task.End();
        }
        ClearProgress(task);
        task.SetForceInterruptTask(false);
    });
    m_OnComplete();
    // A listener that has restarted the runner keeps it subscribed, active and alive.
    if (!m_IsRunning) {
        Retire();
    }
}

void TaskRunner::Notify() {
    // The current task may have been destroyed since the last frame, and its link to the next one
    // with it, so the run stops.
    const Task* current = m_CurrentTask.Get();
    if (!current) {
        StopTask();
    } else if (current->IsCompleted()) {
        // Completion is looked at before running: a task that completes in frame 10 is ended in
        // frame 11, when the next group begins, and that group first runs in frame 12.
        MoveOn(*current);
    } else {
        RunGroup(*current);
    }
}

// A task without a group would never complete, and its owner would wait for ever.
bool TaskRunner::Enter(Task& task) {
    if (task.ParallelTasks().empty()) {
        Engine::Log::Error("{} cannot be a step of its chain: it is inactive or has no group", task.GetObject().Path());
        StopTask();
        return false;
    }
    m_CurrentTask = task;
    return true;
}

void TaskRunner::RunGroup(const Task& current) {
    Walk(current.ParallelTasks(), [this](Task& task) {
        if (!task.Ignore()) {
            task.Run();
        }
        // Read for ignored members too, and after `Run`, so that a step can ask for the stop while
        // it runs. The stop ends this walk, and later members do not run.
        if (task.ForceInterruptTask()) {
            StopTask();
        }
    });
}

void TaskRunner::MoveOn(const Task& current) {
    const auto unlessIgnored = [](void (Task::*operation)()) {
        return [operation](Task& task) {
            if (!task.Ignore()) {
                (task.*operation)();
            }
        };
    };
    // All members are ended, including those that have not completed: the current task alone
    // decides when its group is over.
    if (!Walk(current.ParallelTasks(), unlessIgnored(&Task::End))) {
        return;
    }
    Task* next = NextNotIgnored(current);
    if (!next) {
        StopTask();
    } else if (Enter(*next)) {
        Walk(next->ParallelTasks(), unlessIgnored(&Task::Begin));
    }
}

Task* TaskRunner::NextNotIgnored(const Task& task) const {
    Task* next = task.NextTask().Get();
    // Links set by hand may form a ring.
    for (std::size_t skipped = 0; next && next->Ignore(); ++skipped) {
        // With 3 tasks, at most 3 links are followed past ignored ones. A ring of ignored tasks
        // then gives null, which `MoveOn` treats as the end of the chain.
        next = skipped < m_Tasks.size() ? next->NextTask().Get() : nullptr;
    }
    return next;
}

void TaskRunner::Retire() {
    GameCore::TaskRunner().Unsubscribe(*this);
    if (m_DeactiveAfterCompletion) {
        GetObject().SetActive(false);
    }
    if (m_DestroyAfterCompletion) {
        Engine::Destroy(GetObject());
    }
}

} // namespace Core
