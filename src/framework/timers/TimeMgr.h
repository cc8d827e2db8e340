#pragma once

#include "engine/time/DateTime.h"
#include "framework/core/Module.h"
#include "framework/timers/TimeItem.h"

namespace Core {

/// The scene's timers. A callback gets the number of its call, counted from 1, in the first update after its time has
/// passed; a repeat then counts from that update. A timer ends with its callback's target, and with the scene.
class TimeMgr final : public Module, public IUpdate {
public:
    /// On game time, or on real time. The delay counts from the last timer update. A `repeat` of 0 gives one call too,
    /// and a negative one goes on until cancelled. The answer is the timer's id, from 1 up.
    int RunOnScale(Run<int> callback, float delay, int repeat = 1);
    int RunOnReally(Run<int> callback, float delay, int repeat = 1);

    /// One call at a local time, to the whole second. A time that has passed is warned of and counts as now.
    int RunOnReally(Run<int> callback, Engine::DateTime toTime);

    /// Also from within a callback. False when the timer is over and gone, or never was.
    bool Cancel(int id);

    /// The two clocks in seconds, as of the last update; -1 before initialisation.
    double CurrentScaleTime() const { return m_Scaled.now; }
    double CurrentUnScaleTime() const { return m_UnScaled.now; }

    /// Calls what is due, real time first. A callback's failure ends its timer and leaves the rest to the next update.
    void UpdateMgr();

    void OnInit() override;
    void OnUpdate() override { UpdateMgr(); }
    void OnClose() override;

private:
    /// One clock and the timers that wait on it.
    struct Timeline {
        int Schedule(TimeItem& item);
        void CallDue();
        void DropAll();

        double now = -1.0;
        BinaryHeap<TimeItem> heap{128, eBinaryHeapSortMode::kMin};
    };

    void ReadClocks();

    Timeline m_UnScaled;
    Timeline m_Scaled;
};

} // namespace Core
