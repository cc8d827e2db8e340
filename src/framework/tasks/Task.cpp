/*
 * Holds a step's default progress and finds its neighbours in the object tree.
 * `SetupTaskRelationship` fills in the links first; then `Begin`, `Run` and `End` move the two
 * progress flags. Overrides that skip these bases must set the flags themselves.
 */
#include "framework/tasks/Task.h"

#include <algorithm>

namespace Core {

void Task::Describe(Engine::Schema<Task>& schema) {
    schema.Extends<Component>();
    schema.Field("ignore", &Task::m_Ignore);
    schema.Field("completeWhenAllChildrenStop", &Task::m_CompleteWhenAllChildrenStop);
    schema.Field("standalone", &Task::m_Standalone);
    schema.Field("manuallySetUpRelation", &Task::m_ManuallySetUpRelation);
    schema.Field("nextTask", &Task::m_NextTask);
    schema.Field("parallelTasks", &Task::m_ParallelTasks);
}

Task::Group Task::GroupOf(const Engine::Object& object) {
    const std::vector<Task*> tasks = object.GetComponentsInChildren<Task>();
    return Group(tasks.begin(), tasks.end());
}

void Task::Begin() {
    m_IsCompleted = m_Ignore;
    m_IsRunning = !m_Ignore;
}

void Task::End() {
    // `Begin` has already marked an ignored task as completed and not running.
    if (!m_Ignore) {
        m_IsRunning = false;
        m_IsCompleted = true;
    }
}

void Task::Run() {
    if (m_Ignore || m_IsCompleted || !m_CompleteWhenAllChildrenStop) {
        return;
    }
    // Members that are destroyed, ignored or completed do not hold the task back. It must skip
    // itself, being in its own group, or it would wait for itself for ever. With no other members
    // it completes at its first `Run`.
    m_IsCompleted = std::ranges::none_of(m_ParallelTasks, [this](const Engine::Ref<Task>& member) {
        return member && member.Get() != this && !member->m_Ignore && !member->m_IsCompleted;
    });
}

void Task::SetupTaskRelationship() {
    if (m_ManuallySetUpRelation || m_Standalone) {
        return;
    }
    const Engine::Object& object = GetObject();
    if (const Engine::Object* parent = object.Parent()) {
        // The last child has no next: index 2 of 3 children gives 3, which is not below the count.
        if (const int next = object.SiblingIndex() + 1; next < parent->ChildCount()) {
            m_NextTask = parent->Child(next).GetComponent<Task>();
        }
    }
    m_ParallelTasks = GroupOf(object);
}

} // namespace Core
