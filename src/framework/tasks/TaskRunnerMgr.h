#pragma once

#include "engine/core/Ref.h"
#include "framework/core/Module.h"

#include <vector>

namespace Core {

class TaskRunner;

/// Advances each running `TaskRunner` once a frame, in the order in which they were started. One that is started during
/// the walk takes part in it. A step's failure ends the frame's walk.
class TaskRunnerMgr final : public Module, public IUpdate {
public:
    /// Either is harmless when repeated.
    void Subscribe(TaskRunner& runner);
    void Unsubscribe(const TaskRunner& runner);

    void OnUpdate() override;

    /// Forgets the runners without stopping them.
    void OnClose() override { m_TaskRunners.clear(); }

private:
    bool IsSubscribed(const TaskRunner& runner) const;
    void CloseGaps();

    /// A runner that leaves, or is destroyed, leaves a gap until the next walk, so that none is passed over.
    std::vector<Engine::Ref<TaskRunner>> m_TaskRunners;
};

} // namespace Core
