/*
 * Connects coroutines to the scheduler's jobs. A routine awaited by another joins the other's job
 * and runs in its place, a `Wait` parks the job with the scheduler, and `WhenAll` starts a job for
 * each routine with the awaiting job as parent. Handles hold a job weakly, so they do nothing once
 * it is freed.
 */
#include "engine/time/Routine.h"

#include "engine/time/Scheduler.h"

namespace Engine {

Routine::Frame Routine::await_suspend(Frame caller) {
    m_Frame.promise().job = caller.promise().job;
    m_Frame.promise().caller = caller;
    // The returned frame runs at once in the caller's stead, and its final suspend hands control
    // back to `caller`.
    return m_Frame;
}

void Routine::await_resume() const {
    if (m_Frame && m_Frame.promise().failure) {
        std::rethrow_exception(m_Frame.promise().failure);
    }
}

bool RoutineHandle::IsRunning() const {
    const auto job = m_Job.lock();
    return job && job->IsLive();
}

void RoutineHandle::Stop() const {
    if (const auto job = m_Job.lock()) {
        // Only a flag, because the routine may be stopping itself and its frame must outlast the
        // call; `Sweep` frees it later.
        job->isOver = true;
    }
}

void RoutineHandle::Pause() const {
    if (const auto job = m_Job.lock()) {
        job->isPaused = true;
    }
}

void RoutineHandle::Resume() const {
    if (const auto job = m_Job.lock()) {
        job->isPaused = false;
    }
}

RoutineHandle StartRoutine(Lifetime lifetime, Routine routine, Delegate<std::string()> place) {
    return Scheduler::Get().Start(lifetime, std::move(routine), std::move(place), nullptr);
}

Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

void Wait::await_suspend(Routine::Frame frame) {
    Scheduler::Get().BeginWait(frame, std::move(*this));
}

bool WhenAll::await_suspend(Routine::Frame frame) {
    Scheduler& scheduler = Scheduler::Get();
    scheduler.BeginWait(frame, {Wait::Kind::Children});
    m_Job = frame.promise().job;
    // The full count stands before the first start, since a child may end inside `Start` and count
    // down.
    m_Job->childrenLeft = m_Routines.size();
    for (Routine& routine : m_Routines) {
        if (!m_Job->childFailure) {
            m_Job->children.push_back(
                scheduler.Start(m_Job->lifetime, std::move(routine), m_Job->place, m_Job->self.lock()));
        }
    }
    // False lets the parent go straight on when its children have already ended. A parent that is
    // itself over stays suspended until it is freed.
    return m_Job->childrenLeft > 0 || !m_Job->IsLive();
}

void WhenAll::await_resume() const {
    m_Job->children.clear();
    if (m_Job->childFailure) {
        std::rethrow_exception(std::exchange(m_Job->childFailure, nullptr));
    }
}

} // namespace Engine
