/*
 * Checks the timers of TimeMgr frame by frame, and the BinaryHeap on its own without a host. A
 * timer calls back with the number of the call, starting at 1, which Ticks records. The number
 * returned by RunOnScale or RunOnReally is what Cancel takes, and several tests pin down how long
 * such a number stays known. Step moves by frames and Wait by seconds.
 */
#include "engine/time/Time.h"
#include "engine/time/TrustedClock.h"
#include "framework/timers/TimeMgr.h"
#include "support/HostTest.h"

using namespace Core;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Being tracked lets a timer notice that its target is gone, so an endless timer ends with the
// Ticks it calls.
struct Ticks : Engine::Tracked {
    Run<int> Callback() { return {this, &Ticks::OnTick}; }
    void OnTick(int tick) { heard.push_back(tick); }

    std::vector<int> heard;
};

class TimersTest : public HostTest {
protected:
    static TimeMgr& Timer() { return GameCore::Timer(); }

    Ticks a;
    Ticks b;
};

TEST_F(TimersTest, RepeatCount_SetsTheCalls_AtMostOneAFrameWhateverTheDelay) {
    // 0 and 1 both mean a single call, and -1 repeats without end, here five times in five frames.
    // The delay of -1 makes the timer due in every frame, yet it does not catch up with extra
    // calls.
    const std::pair<int, std::vector<int>> cases[] = {{0, {1}}, {1, {1}}, {3, {1, 2, 3}}, {-1, {1, 2, 3, 4, 5}}};
    for (const auto& [repeat, calls] : cases) {
        Ticks ticks;
        Timer().RunOnScale(ticks.Callback(), -1.0f, repeat);
        Step(5);
        EXPECT_EQ(ticks.heard, calls) << repeat;
    }
}

TEST_F(TimersTest, GameTime_FollowsTheTimeScale_AndRealTimeDoesNot) {
    Timer().RunOnScale(a.Callback(), 1.0f, -1);
    Timer().RunOnReally(b.Callback(), 1.0f, -1);
    Engine::Time::SetScale(0);
    Wait(1.2f);
    EXPECT_THAT(a.heard, IsEmpty());
    Engine::Time::SetScale(2);
    Wait(1.7f);
    // At double speed 1.7 seconds give 3.4 of game time, so three calls; real time has reached 1.2
    // + 1.7 = 2.9, so two.
    EXPECT_THAT(a.heard, ElementsAre(1, 2, 3));
    EXPECT_THAT(b.heard, ElementsAre(1, 2));
}

TEST_F(TimersTest, Cancel_WorksBeforeTheCallAndFromInsideIt_AndNeverHitsAReusedItem) {
    const int early = Timer().RunOnScale(a.Callback(), 0.5f);
    EXPECT_TRUE(Timer().Cancel(early));
    // A cancelled timer is still known until the next frame, so cancelling again also succeeds.
    EXPECT_TRUE(Timer().Cancel(early));
    Step();

    // The callback reads this variable when it fires, by which time it holds the timer's real
    // number.
    int own = 0;
    own = Timer().RunOnScale(Engine::Unowned([&](int tick) {
                                 Timer().Cancel(own);
                                 b.OnTick(tick);
                             }),
                             0.0f, -1);
    // The new timer may sit in the item of the cancelled one, but the old number must not reach
    // it.
    EXPECT_FALSE(Timer().Cancel(early));
    Wait(1);
    EXPECT_THAT(a.heard, IsEmpty());
    EXPECT_THAT(b.heard, ElementsAre(1));
    EXPECT_FALSE(Timer().Cancel(own));
}

TEST_F(TimersTest, Timer_EndsWithItsTarget_AndWithTheScene) {
    // The temporary dies at the end of this line, before the timer can fire.
    const int orphan = Timer().RunOnScale(Ticks().Callback(), 0.0f, -1);
    const int pending = Timer().RunOnScale(a.Callback(), 0.5f);
    Step();
    EXPECT_FALSE(Timer().Cancel(orphan));

    ChangeScene();
    const int next = Timer().RunOnScale(b.Callback(), 0.5f);
    // Numbers go on across scenes, so one kept from the old scene cannot match a new timer.
    EXPECT_EQ(next, pending + 1);
    Wait(1);
    EXPECT_THAT(a.heard, IsEmpty());
    EXPECT_THAT(b.heard, ElementsAre(1));
    // The scene's teardown may still cancel what it dropped; the next scene's timers let go of it for good.
    EXPECT_FALSE(Timer().Cancel(pending));
    const int dropped = Timer().RunOnScale(a.Callback(), 0.5f);
    Timer().OnClose();
    EXPECT_TRUE(Timer().Cancel(dropped));
    Timer().OnInit();
    EXPECT_FALSE(Timer().Cancel(dropped));
}

TEST_F(TimersTest, FailingCallback_EndsItsTimer_AndDelaysTheRestByAFrame) {
    const int failing = Timer().RunOnReally([](int) { Engine::Fail("it broke"); }, 0.0f, -1);
    Timer().RunOnScale(a.Callback(), 0.0f);
    Step();
    ExpectError("it broke");
    // The failure cuts this frame's round short, so the timer behind it waits for the next frame.
    EXPECT_THAT(a.heard, IsEmpty());
    Step(2);
    EXPECT_THAT(a.heard, ElementsAre(1));
    // The failed timer no longer fires, but its number stays known until the scene changes.
    EXPECT_TRUE(Timer().Cancel(failing));
    ChangeScene();
    EXPECT_FALSE(Timer().Cancel(failing));
}

TEST_F(TimersTest, TimeOfDay_CountsInWholeSeconds_AndAPastOneIsWarnedOf) {
    const auto in = [](double seconds) {
        return Engine::TrustedClock::UtcNow().UtcToLocal() + Engine::TimeSpan::FromSeconds(seconds);
    };
    const auto warning = testing::Contains(testing::HasSubstr("Timer Set Pass Time..."));
    // Fractions of a second are cut off, so half a second ago counts as now and gives no warning.
    // Two seconds ago is warned of but still called, and 1.9 seconds ahead fires after one.
    Timer().RunOnReally(a.Callback(), in(-0.5));
    EXPECT_THAT(LogLines(), testing::Not(warning));
    Timer().RunOnReally(a.Callback(), in(-2));
    EXPECT_THAT(LogLines(), warning);
    Timer().RunOnReally(b.Callback(), in(1.9));
    Wait(0.9f);
    EXPECT_THAT(a.heard, ElementsAre(1, 1));
    EXPECT_THAT(b.heard, IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(b.heard, ElementsAre(1));
}

struct Scored {
    int SortScore() const { return score; }
    // The heap reports each move here, so slot is the index to pass to RemoveAt and
    // RebuildAtIndex.
    void SetHeapIndex(int index) { slot = index; }

    int score = 0;
    int slot = 0;
};

TEST(BinaryHeapTest, Elements_ComeOutInOrder_AfterChangesInTheMiddle) {
    // The heap holds pointers into this vector, so it must not grow while the heap is in use.
    std::vector<Scored> elements{{5}, {1}, {9}, {3}, {7}, {3}, {8}, {2}};
    std::vector<Scored*> all;
    for (Scored& element : elements) {
        all.push_back(&element);
    }
    BinaryHeap<Scored> heap(all, eBinaryHeapSortMode::kMax);
    for (Scored& element : elements) {
        EXPECT_EQ(heap.GetElement(element.slot), &element);
    }
    EXPECT_EQ(heap.Top()->score, 9);

    heap.Sort(eBinaryHeapSortMode::kMin);
    heap.RemoveAt(elements[0].slot);
    elements[2].score = 0;
    // The heap does not notice a changed score by itself; without this call the 0 would stay where
    // the 9 was.
    heap.RebuildAtIndex(elements[2].slot);
    Scored late{4};
    heap.Insert(&late);
    EXPECT_THAT([&] { heap.Insert(nullptr); }, FailsWith("Null Object"));

    std::vector<int> scores;
    // Pop gives null once the heap is empty, which ends the loop.
    while (const Scored* top = heap.Pop()) {
        scores.push_back(top->score);
    }
    EXPECT_THAT(scores, ElementsAre(0, 1, 2, 3, 3, 4, 7, 8));
}

} // namespace
