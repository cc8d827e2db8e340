/*
 * Runs small task graphs under a TaskRunner and compares what happened in which frame as one line
 * of text. Probe writes marks into the shared Trace, Graph builds a runner that adds "done" when
 * it stops, and Play steps the frames and takes the text out. RunTask begins the first step at
 * once, so its mark stands before the first "|". The later tests stop, destroy or restart runners
 * while they are being walked, and check that failures in guarded calls stay contained.
 */
#include "framework/core/Run.h"
#include "framework/tasks/Runner.h"
#include "framework/tasks/TaskExtension.h"
#include "framework/tasks/TaskRunner.h"
#include "support/HostTest.h"

using Core::TaskRunner;

namespace {

// All probes and runners write to this one text, so it also shows their order relative to each
// other.
struct Trace : Engine::Facility<Trace> {
    std::string text;
};

/// Traces "<A" at its begin, "A" at each run and "A>" at its end.
class Probe final : public Core::Task {
public:
    static void Describe(Engine::Schema<Probe>& schema) {
        schema.Extends<Task>();
        schema.Field("runs", &Probe::m_Runs);
        schema.Field("stopsIn", &Probe::m_StopsIn);
    }

    void Begin() override {
        Task::Begin();
        // The count is refilled at each begin, so a probe can take part in a second run of its
        // graph.
        m_RunsLeft = m_Runs;
        Note("Begin", '<' + GetObject().Name());
    }

    void Run() override {
        Task::Run();
        // This hits zero once per run. A group may go on running a finished member, and the count
        // then turns negative without completing it again.
        if (--m_RunsLeft == 0) {
            SetCompleted(true);
        }
        Note("Run", GetObject().Name());
    }

    void End() override {
        Task::End();
        Note("End", GetObject().Name() + '>');
    }

private:
    void Note(std::string_view operation, const std::string& mark) const {
        // The mark is written before the stop, so whatever the stop causes is traced after it.
        Trace::Get().text += mark + ' ';
        if (operation == m_StopsIn) {
            GetObject().GetComponentInParent<TaskRunner>()->StopTask();
        }
    }

    int m_Runs = 1;
    int m_RunsLeft = 0;
    std::string m_StopsIn;
};

class TasksTest : public HostTest {
protected:
    TasksTest() { Register<Probe>(); }

    /// A runner over these children, which traces "done" at each stop.
    TaskRunner& Graph(const std::string& children) {
        auto& runner = Make(R"({"TaskRunner": {}, "children": {)" + children + "}}").RequireComponent<TaskRunner>();
        runner.OnComplete().Add([] { Trace::Get().text += "done "; });
        return runner;
    }

    /// What was traced since the last call and in these frames, with "|" before each frame.
    std::string Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Trace::Get().text += "| ";
            Step();
        }
        std::string text = std::exchange(Trace::Get().text, {});
        // Drops the space behind the last mark.
        return text.substr(0, text.size() - 1);
    }
};

TEST_F(TasksTest, Graphs_RunFrameByFrame) {
    struct Case {
        const char* name;
        const char* children;
        const char* trace;
    };
    // In a chain, a step begins, runs from the next frame on and ends one frame after its last
    // run; the next step begins in the frame of that end. B with two runs therefore takes "<B | B
    // | B | B>". A child without a task ends the chain. An ignored first step still begins but
    // neither runs nor ends, and ignored steps further on are passed over within one frame. Group
    // members all run until the last is done, then end together.
    const Case cases[] = {
        {"no tasks", R"("A": {})", "| | | | | |"},
        {"a chain", R"("A": {"Probe": {}}, "B": {"Probe": {"runs": 2}})", "<A | A | A> <B | B | B | B> done |"},
        {"a gap", R"("A": {"Probe": {}}, "Gap": {}, "B": {"Probe": {}})", "<A | A | A> done | | | |"},
        {"ignored steps",
         R"("A": {"Probe": {"ignore": true}}, "B": {"Probe": {"ignore": true}}, "C": {"Probe": {"ignore": true}},
            "D": {"Probe": {}}, "E": {"Probe": {"ignore": true}})",
         "<A | <D | D | D> done | | |"},
        {"a group",
         R"("G": {"Task": {"completeWhenAllChildrenStop": true},
                  "children": {"A": {"Probe": {}}, "B": {"Probe": {"runs": 2}}, "C": {"active": false, "Probe": {}}}})",
         "<A <B | A B | A B | A B | A> B> done | |"},
        {"a later group with an ignored member",
         R"("A": {"Probe": {}},
            "G": {"Task": {"completeWhenAllChildrenStop": true}, "children": {"B": {"Probe": {"ignore": true}}}})",
         "<A | A | A> | | done | |"},
        {"links by hand",
         R"("A": {"Probe": {"manuallySetUpRelation": true, "parallelTasks": ["A", "B"], "nextTask": "C"}},
            "B": {"Probe": {}}, "C": {"Probe": {}})",
         "<A <B | A B | A> B> <C | C | C> done | |"},
    };
    for (const Case& c : cases) {
        TaskRunner& runner = Graph(c.children);
        for (int round = 0; round < 2; ++round) {
            runner.RunTask();
            // A second call while the graph runs must change nothing, or "<A" would appear twice.
            // The second round shows that a finished graph can run again.
            runner.RunTask();
            EXPECT_EQ(Play(6), c.trace) << c.name;
        }
    }
}

TEST_F(TasksTest, StepThatStopsItsOwnRunner_EndsTheRunThere) {
    // A and its child B run side by side, with C next. Stopping in Begin comes before B has begun,
    // so only A ends; stopping in Run skips B's run but still ends B; stopping in End must not end
    // A twice or begin C.
    const std::pair<std::string, const char*> cases[] = {
        {"Begin", "<A A> done | | |"}, {"Run", "<A <B | A A> B> done | |"}, {"End", "<A <B | A B | A> B> done |"}};
    for (const auto& [operation, trace] : cases) {
        Graph(R"("A": {"Probe": {"stopsIn": ")" + operation + R"("}, "children": {"B": {"Probe": {}}}},
                 "C": {"Probe": {}})")
            .RunTask();
        EXPECT_EQ(Play(3), trace) << operation;
    }
}

TEST_F(TasksTest, Interrupt_EndsOnlyWhatRuns_AndDisposesOfTheObject) {
    // The object is destroyed further down, so a Ref is needed to ask afterwards whether the
    // runner still exists.
    const Engine::Ref<TaskRunner> runner = Graph(R"("A": {"Probe": {"runs": 9}}, "B": {"Probe": {}})");
    runner->SetDeactiveAfterCompletion(true);
    runner->RunTask();
    runner->CurrentTask()->SetForceInterruptTask(true);
    // The interrupted step still gets its run, then ends in the same frame, and B never begins.
    EXPECT_EQ(Play(2), "<A | A A> done |");
    EXPECT_FALSE(runner->GetObject().IsActive());

    runner->SetDestroyAfterCompletion(true);
    runner->RunTask();
    Step();
    runner->StopTask();
    // A runner that has stopped ignores another stop, so "done" is traced once.
    runner->StopTask();
    EXPECT_EQ(Play(1), "<A A A> done |");
    EXPECT_FALSE(runner);
}

TEST_F(TasksTest, Walk_PassesNoRunnerOver_WhileOthersComeAndGo) {
    TaskRunner& first = Graph(R"("A": {"Probe": {}})");
    TaskRunner& stopped = Graph(R"("B": {"Probe": {"runs": 9}})");
    TaskRunner& steady = Graph(R"("C": {"Probe": {"runs": 9}})");
    TaskRunner& started = Graph(R"("D": {"Probe": {"runs": 9}})");
    // In the second frame A's completion takes one runner out of the walk and puts another in. C,
    // which comes after the removed one, must still run, and D begins and runs in that same frame.
    first.OnComplete().Add({&stopped, &TaskRunner::StopTask});
    first.OnComplete().Add({&started, &TaskRunner::RunTask});
    first.RunTask();
    stopped.RunTask();
    steady.RunTask();
    EXPECT_EQ(Play(3), "<A <B <C | A B C | A> done B> done <D C D | C D");

    Engine::Destroy(steady.GetObject());
    // The destroyed runner still runs for one frame, and it goes without an end mark or "done".
    // The scene change drops D just as silently.
    EXPECT_EQ(Play(2), "| C D | D");
    ChangeScene();
    EXPECT_EQ(Play(1), "|");
}

TEST_F(TasksTest, RunnerRestartedOnCompletion_GoesOn_OneStepAFrame) {
    TaskRunner& runner = Graph(R"("A": {"Probe": {}})");
    runner.OnComplete().Add({&runner, &TaskRunner::RunTask});
    runner.RunTask();
    // The restart happens inside the completion, so "<A" shares its frame, but its first run waits
    // for the next one.
    EXPECT_EQ(Play(4), "<A | A | A> done <A | A | A> done <A");
}

TEST_F(TasksTest, StepWithoutAGroup_IsReported_AndStopsTheRunner) {
    Graph(R"("A": {"Probe": {}}, "B": {"Probe": {"standalone": true}})").RunTask();
    // The chain stops before B as if A were the last step, and the error names B by its path.
    EXPECT_EQ(Play(3), "<A | A | A> done |");
    ExpectError("Root/B cannot be a step");
}

TEST_F(TasksTest, GuardedCalls_LetNoFailureThrough) {
    const Core::Run<int> check = [](int value) { value == 0 ? void() : Engine::Fail("{} is too much", value); };
    EXPECT_TRUE(Core::Runner::Run(check, 0));
    EXPECT_FALSE(Core::Runner::Run(check, 1));
    ExpectError("1 is too much");

    std::exception_ptr failure;
    // This overload hands the failure to the caller, who can rethrow it later.
    EXPECT_FALSE(Core::Runner::Run(failure, check, 2));
    EXPECT_THAT([&] { std::rethrow_exception(failure); }, FailsWith("2 is too much"));
    EXPECT_TRUE(Core::Runner::Run(failure, [] {}));

    // The call fails only after this line has returned, so the error shows up with the next Step.
    Core::TaskExtension::DoNotAwait(Engine::CallAfter(0, [] { Engine::Fail("later"); }));
    Step();
    ExpectError("later");
}

} // namespace
