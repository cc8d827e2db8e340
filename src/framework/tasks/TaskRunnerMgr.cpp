/*
 * Keeps the running runners in a list and notifies them by position. Each runner remembers its
 * slot, so leaving takes no search; the slot is only a hint, and `IsSubscribed` checks it against
 * the list.
 */
#include "framework/tasks/TaskRunnerMgr.h"

#include "engine/time/Time.h"
#include "framework/tasks/TaskRunner.h"

namespace Core {

void TaskRunnerMgr::Subscribe(TaskRunner& runner) {
    if (!IsSubscribed(runner)) {
        runner.m_Slot = m_TaskRunners.size();
        m_TaskRunners.emplace_back(runner);
    }
}

void TaskRunnerMgr::Unsubscribe(const TaskRunner& runner) {
    if (IsSubscribed(runner)) {
        m_TaskRunners[runner.m_Slot] = nullptr;
    }
}

void TaskRunnerMgr::OnUpdate() {
    // Done before the walk, since closing gaps during it would shift runners under the index.
    CloseGaps();
    const std::int64_t frame = Engine::Time::Frame();
    for (std::size_t slot = 0; slot < m_TaskRunners.size(); ++slot) {
        // A runner that has had its turn and is then restarted comes up again at the end of the list.
        TaskRunner* runner = m_TaskRunners[slot].Get();
        // The frame is noted before `Notify`, so a runner that restarts itself there is passed
        // over at its new slot until the next frame.
        if (runner && std::exchange(runner->m_NotifiedFrame, frame) != frame) {
            runner->Notify();
        }
    }
}

bool TaskRunnerMgr::IsSubscribed(const TaskRunner& runner) const {
    // The slot alone proves nothing: a new runner has slot 0, which may hold another, and a former
    // one keeps its old number.
    return runner.m_Slot < m_TaskRunners.size() && m_TaskRunners[runner.m_Slot].Get() == &runner;
}

void TaskRunnerMgr::CloseGaps() {
    if (std::erase(m_TaskRunners, nullptr) > 0) {
        for (std::size_t slot = 0; slot < m_TaskRunners.size(); ++slot) {
            // Without gaps left, every entry can be dereferenced. Of slots 0, 1 and 2 with 1
            // empty, the runner at 2 moves to 1.
            m_TaskRunners[slot]->m_Slot = slot;
        }
    }
}

} // namespace Core
