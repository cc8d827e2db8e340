/*
 * Checks when a waiting routine goes on and what ends it early. The tests start flows on one owner
 * component, step whole frames and compare a shared trace of names and frame numbers, so the order
 * within a frame counts too. The expected numbers rest on 60 frames a second. A started flow runs
 * at once up to its first wait, before any step.
 */
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Owner : Component {};

class RoutineTest : public EngineTest {
protected:
    /// Notes its name and the frame in which the wait ended.
    Routine After(Engine::Wait wait, std::string name) {
        co_await std::move(wait);
        m_Trace.push_back(fmt::format("{} {}", name, Time::Frame()));
    }

    Routine Throwing(float seconds) {
        co_await Seconds(seconds);
        Fail("it broke");
    }

    template <class... Routines>
    Routine Together(Routines... routines) {
        std::vector<Routine> all;
        (all.push_back(std::move(routines)), ...);
        co_await WhenAll(std::move(all));
        m_Trace.push_back(fmt::format("all {}", Time::Frame()));
    }

    // The object's name turns up in the logged errors, as in "Keep: it broke".
    Owner& m_Owner = Object::Create("Keep").AddComponent<Owner>();
    std::vector<std::string> m_Trace;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    Time::SetScale(2.0f);
    Scheduler::Get().SetSlowInterval(0.1f);
    m_Owner.StartRoutine(After(Seconds(1.0f), "game"));
    m_Owner.StartRoutine(After(RealSeconds(1.0f), "real"));
    m_Owner.StartRoutine(After(EndOfFrame(), "end"));
    m_Owner.StartRoutine(After(NextFrame(), "next"));
    m_Owner.StartRoutine(After(Until([] { return true; }), "until"));
    m_Owner.StartRoutine(After(SlowTick(), "slow"));
    EXPECT_THAT(m_Trace, IsEmpty());

    Step(100);

    // At double scale a game second takes 30 frames, while real seconds and the slow interval
    // ignore the scale: 0.1 s is 6 frames. The end of the frame comes after the other waits that
    // end in it, though it was started before them.
    EXPECT_THAT(m_Trace, ElementsAre("next 1", "until 1", "end 1", "slow 6", "game 30", "real 60"));
    EXPECT_EQ(Scheduler::Get().Count(), 0);
}

TEST_F(RoutineTest, AtTimeScaleZero_OnlyGameTimeStandsStill_AndTheSlowSegmentTicksOnceAFrame) {
    Time::SetScale(0.0f);
    Scheduler::Get().SetSlowInterval(0.001f);
    m_Owner.StartRoutine(After(Seconds(0.01f), "game"));
    // The lambda captures nothing because it is gone before the routine ends, while parameters
    // live on in the coroutine frame. The second wait begins when the first is over, hence frames
    // 1 and 2.
    m_Owner.StartRoutine([](Routine first, Routine second) -> Routine {
        co_await first;
        co_await second;
    }(After(SlowTick(), "slow"), After(SlowTick(), "slow")));

    Step(10);

    EXPECT_THAT(m_Trace, ElementsAre("slow 1", "slow 2"));
}

TEST_F(RoutineTest, ARoutineDiesWithItsLifetime) {
    m_Owner.StartRoutine(After(NextFrame(), "while active"));
    m_Owner.StartRoutine(m_Owner.UntilDestroyed(), After(NextFrame(), "until destroyed"));
    const RoutineHandle late = m_Owner.StartRoutine(m_Owner.UntilDestroyed(), After(Seconds(1.0f), "too late"));
    m_Owner.StartRoutine(Lifetime::Process(), After(Seconds(1.0f), "process"));

    // Like a pooled object that is returned and taken again within a frame.
    m_Owner.GetObject().SetActive(false);
    // Being active again before the step does not bring this one to life.
    m_Owner.StartRoutine(After(NextFrame(), "inactive"));
    m_Owner.GetObject().SetActive(true);
    Destroy(m_Owner.GetObject());
    Step(60);

    EXPECT_THAT(m_Trace, ElementsAre("until destroyed 1", "process 60"));
    EXPECT_FALSE(late.IsRunning());
    late.Stop();
}

TEST_F(RoutineTest, ARoutineThatStopsItself_RunsUpToItsNextWait) {
    RoutineHandle handle;
    handle = m_Owner.StartRoutine([](RoutineHandle* self, Routine rest, std::vector<std::string>* trace) -> Routine {
        // The handle is assigned when StartRoutine returns, so the flow must wait before it reads
        // it through the pointer.
        co_await NextFrame();
        self->Stop();
        trace->push_back("stopped");
        co_await rest;
    }(&handle, After(NextFrame(), "never"), &m_Trace));

    Step(5);

    EXPECT_THAT(m_Trace, ElementsAre("stopped"));
}

TEST_F(RoutineTest, WhenAll_GoesOnWithTheLast_AndPausesAndStopsAsOne) {
    const RoutineHandle paused = m_Owner.StartRoutine(Together(After(Seconds(0.1f), "a"), After(NextFrame(), "b")));
    const RoutineHandle stopped = m_Owner.StartRoutine(Together(After(NextFrame(), "never")));
    m_Owner.StartRoutine(Together());
    paused.Pause();
    stopped.Stop();
    Step(10);
    paused.Resume();
    Step(10);

    // The ten paused frames do not count: b ends in frame 11 and a, after its 6 frames, in 16. The
    // empty group has nothing to wait for and is done inside StartRoutine, in frame 0.
    EXPECT_THAT(m_Trace, ElementsAre("all 0", "b 11", "a 16", "all 16"));
}

TEST_F(RoutineTest, AnException_EndsTheWholeFlow_AndIsLoggedOnceWithTheOwnersPath) {
    // The throw comes in frame 6, so the sibling due in frame 12 is dropped with its group.
    m_Owner.StartRoutine(Together(Throwing(0.1f), After(Seconds(0.2f), "sibling")));
    m_Owner.StartRoutine(After(Until([]() -> bool { Fail("no answer"); }), "condition"));
    m_Owner.StartRoutine(After(Seconds(0.1f), "unrelated"));

    Step(30);

    ExpectError("Keep: no answer");
    ExpectError("Keep: it broke");
    EXPECT_THAT(m_Trace, ElementsAre("unrelated 6"));
}

TEST_F(RoutineTest, AStallIsClamped) {
    TheRuntime().Step(30.0f);
    EXPECT_EQ(Time::Delta(), Time::LongestFrame);
}

} // namespace
