#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
struct Job;
} // namespace Detail

/// The one coroutine type for every long flow:
///
///     Routine Toast::Hide() {
///         co_await RealSeconds(1.0f);
///         co_await FadeOut();           // another routine, run in place; its exception arrives here
///         Close();
///     }
///     m_Hiding = StartRoutine(Hide());
///
/// Nothing runs until it is given to `StartRoutine` or awaited. A routine outlives the call that made it, so it takes
/// its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Detail::Job* job = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame) {
            m_Frame.destroy();
        }
    }

    bool await_ready() const { return !m_Frame; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : m_Frame(frame) {}

    Frame m_Frame;
};

/// Controls a routine that was started. Every operation is harmless once it has ended, and on an empty handle.
class RoutineHandle {
public:
    RoutineHandle() = default;

    /// Also true while paused.
    bool IsRunning() const;

    /// It never goes on past the wait that it is in. A routine that stops itself runs up to its next wait.
    void Stop() const;

    void Pause() const;
    void Resume() const;

private:
    friend class Scheduler;

    explicit RoutineHandle(std::weak_ptr<Detail::Job> job) : m_Job(std::move(job)) {}

    std::weak_ptr<Detail::Job> m_Job;
};

/// Runs the routine at once up to its first wait, and on for as long as `lifetime` lasts; not at all if that is over.
/// An exception ends it and is logged under `place()`. Components have a shorter `StartRoutine` of their own.
RoutineHandle StartRoutine(Lifetime lifetime, Routine routine, Delegate<std::string()> place = {});

/// Calls `action` after some seconds of game time.
Routine CallAfter(float seconds, Action action);

/// Something to `co_await`, made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, SlowTick, EndOfFrame, Condition, Children };

    Kind kind = Kind::RealTime;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

/// Game time, counted from the next frame on. Every wait for time lasts at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

inline Wait NextFrame() {
    return RealSeconds(0.0f);
}

/// The end of this frame, after the late updates; the next frame's end when that is where it is awaited.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// The first tick of the slow segment after this much real time. See `Scheduler::SetSlowInterval`.
inline Wait SlowTick(float seconds = 0.0f) {
    return {Wait::Kind::SlowTick, seconds};
}

/// The condition is first tested on the next frame. Its exception ends the routine.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0.0, std::move(condition)};
}

/// Runs routines side by side and goes on as soon as the last has ended. They stop and pause with the routine that
/// awaits them. The first exception stops the others and arrives at the `co_await`.
class [[nodiscard]] WhenAll {
public:
    explicit WhenAll(std::vector<Routine> routines) : m_Routines(std::move(routines)) {}

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    void await_resume() const;

private:
    std::vector<Routine> m_Routines;
    Detail::Job* m_Job = nullptr;
};

} // namespace Engine
