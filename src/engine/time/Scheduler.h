#pragma once

#include "engine/core/Facility.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// One started routine with the chain of routines that it awaits in place.
struct Detail::Job {
    /// False once it has ended or was stopped, or its lifetime or its parent is over.
    bool IsLive() const { return !isOver && lifetime.IsAlive() && (!parent || parent->IsLive()); }
    bool IsPaused() const { return isPaused || (parent && parent->IsPaused()); }

    Routine root;
    Lifetime lifetime;
    Delegate<std::string()> place;

    std::coroutine_handle<> waiting;
    Wait wait;
    /// The frame, or for `EndOfFrame` the pass, in which the wait began and which therefore does not count.
    std::int64_t waitingSince = 0;

    /// Set for the routines of a `WhenAll`.
    std::shared_ptr<Job> parent;
    std::vector<RoutineHandle> children;
    std::size_t childrenLeft = 0;
    std::exception_ptr childFailure;

    std::weak_ptr<Job> self;
    bool isExecuting = false;
    bool isPaused = false;
    bool isOver = false;
};

/// Resumes routines in the order in which they were started.
class Scheduler : public Facility<Scheduler> {
public:
    /// The real time between two ticks of the slow segment, which ticks at most once a frame.
    void SetSlowInterval(float seconds) { m_SlowInterval = seconds; }

    /// The number of routines that have not ended.
    int Count() const;

    void Update();
    void EndFrame();

    /// Frees the routines that are over. The world calls it before it frees their owners.
    void Sweep();

private:
    using Job = Detail::Job;

    friend RoutineHandle StartRoutine(Lifetime, Routine, Delegate<std::string()>);
    friend struct Wait;
    friend class WhenAll;

    RoutineHandle Start(Lifetime lifetime, Routine routine, Delegate<std::string()> place, std::shared_ptr<Job> parent);
    void BeginWait(Routine::Frame frame, Wait wait);
    bool IsDue(Job& job, bool isSlowTick);
    void Resume(Job& job);
    void Finish(Job& job, const std::exception_ptr& failure);
    void TellParent(Job& parent, const std::exception_ptr& failure);

    std::vector<std::shared_ptr<Job>> m_Jobs;
    std::int64_t m_EndOfFramePass = 0;
    float m_SlowInterval = 1.0f / 7.0f;
    float m_SinceSlowTick = 0.0f;
};

} // namespace Engine
