/*
 * Keeps the list of started routines and resumes each when its wait is over. `Start` runs a
 * routine up to its first wait, `BeginWait` records what it waits for, `Update` and `EndFrame`
 * test the waits, and `Resume` carries the job on and finishes it when its root frame is done.
 * Ended jobs stay in the list until `Sweep`, so a `Job` reference holds while routines run. A
 * child that ends counts down its parent, which may resume it on the spot.
 */
#include "engine/time/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {
namespace {

/// Rounding in a sum of frame times must not cost a whole extra frame.
constexpr double Tolerance = 1e-6;

} // namespace

int Scheduler::Count() const {
    return static_cast<int>(std::ranges::count_if(m_Jobs, [](const auto& job) { return job->IsLive(); }));
}

void Scheduler::Update() {
    m_SinceSlowTick += Time::RealDelta();
    const bool isSlowTick = m_SinceSlowTick + Tolerance >= m_SlowInterval;
    if (isSlowTick) {
        m_SinceSlowTick = 0.0f;
    }
    // Goes by index because a resumed routine may start others and so grow the list. Those are
    // reached in the same pass, but a wait begun in this frame is not yet due.
    for (std::size_t index = 0; index < m_Jobs.size(); ++index) {
        Job& job = *m_Jobs[index];
        // Asked twice because the condition tested in `IsDue` may itself stop the routine.
        if (job.IsLive() && !job.IsPaused() && IsDue(job, isSlowTick) && job.IsLive()) {
            Resume(job);
        }
    }
}

void Scheduler::EndFrame() {
    ++m_EndOfFramePass;
    for (std::size_t index = 0; index < m_Jobs.size(); ++index) {
        Job& job = *m_Jobs[index];
        // If the pass has just gone from 7 to 8, a wait begun before it holds 7 and is due, while
        // one begun during it holds 8 and is left for the next frame's end.
        if (job.wait.kind == Wait::Kind::EndOfFrame && job.waitingSince < m_EndOfFramePass && job.IsLive() &&
            !job.IsPaused()) {
            Resume(job);
        }
    }
    Sweep();
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, which may start others; so the list is settled first.
    std::vector<Routine> ended;
    // The root is moved out first, so that dropping the job does not destroy the frame while the
    // list is being changed.
    std::erase_if(m_Jobs, [&ended](const std::shared_ptr<Job>& job) {
        if (job->IsLive()) {
            return false;
        }
        ended.push_back(std::move(job->root));
        return true;
    });
}

RoutineHandle Scheduler::Start(Lifetime lifetime, Routine routine, Delegate<std::string()> place,
                               std::shared_ptr<Job> parent) {
    const auto job = std::make_shared<Job>(std::move(routine), lifetime, std::move(place));
    job->parent = std::move(parent);
    job->self = job;
    if (!job->IsLive()) {
        return {};
    }
    if (const Routine::Frame frame = job->root.m_Frame) {
        frame.promise().job = job.get();
        job->waiting = frame;
        m_Jobs.push_back(job);
        Resume(*job);
    } else {
        // An empty routine ends at once, and a parent still has to count it.
        Finish(*job, nullptr);
    }
    return RoutineHandle(job);
}

void Scheduler::BeginWait(Routine::Frame frame, Wait wait) {
    Job& job = *frame.promise().job;
    // This may be a nested routine's frame: the job goes on from the innermost one, while its end
    // is judged by the root.
    job.waiting = frame;
    job.waitingSince = wait.kind == Wait::Kind::EndOfFrame ? m_EndOfFramePass : Time::Frame();
    job.wait = std::move(wait);
}

bool Scheduler::IsDue(Job& job, bool isSlowTick) {
    // A wait of 0.05 s at 0.016 s a frame is left with 0.034, 0.018, 0.002 and then less than 0,
    // so it ends on the fourth frame.
    const auto hasRunOut = [&job](float delta) { return !((job.wait.seconds -= delta) > Tolerance); };
    if (job.wait.kind == Wait::Kind::EndOfFrame || job.waitingSince == Time::Frame()) {
        return false;
    }
    switch (job.wait.kind) {
    case Wait::Kind::GameTime: return hasRunOut(Time::Delta());
    case Wait::Kind::RealTime: return hasRunOut(Time::RealDelta());
    // The countdown stands first so that it also runs on frames without a slow tick.
    case Wait::Kind::SlowTick: return hasRunOut(Time::RealDelta()) && isSlowTick;
    case Wait::Kind::Children: return job.childrenLeft == 0;
    default: break;
    }
    try {
        return job.wait.condition();
    } catch (...) {
        Finish(job, std::current_exception());
        return false;
    }
}

void Scheduler::Resume(Job& job) {
    job.isExecuting = true;
    job.waiting.resume();
    job.isExecuting = false;
    if (job.root.m_Frame.done()) {
        Finish(job, job.root.m_Frame.promise().failure);
    }
}

void Scheduler::Finish(Job& job, const std::exception_ptr& failure) {
    // Must be read before the job is marked as over. A child that was stopped tells its parent
    // nothing, and its exception is reported here instead.
    const bool isAwaited = job.parent && job.IsLive();
    job.isOver = true;
    if (isAwaited) {
        TellParent(*job.parent, failure);
    } else if (failure) {
        Guarded([&] { std::rethrow_exception(failure); }, [&] { return job.place ? job.place() : "a routine"; });
    }
}

void Scheduler::TellParent(Job& parent, const std::exception_ptr& failure) {
    --parent.childrenLeft;
    if (failure) {
        parent.childFailure = failure;
        // The stopped siblings will not count down any more, so the count is cleared for them.
        parent.childrenLeft = 0;
        std::ranges::for_each(parent.children, &RoutineHandle::Stop);
    }
    // A parent that is still starting its children goes on by itself.
    if (parent.childrenLeft == 0 && !parent.isExecuting && !parent.IsPaused()) {
        // A paused parent is not lost: `IsDue` finds its count at 0 on an update after the pause.
        Resume(parent);
    }
}

} // namespace Engine
