#pragma once

#include "framework/core/Run.h"
#include "framework/timers/BinaryHeap.h"

namespace Core {

/// One timer of the `TimeMgr`. From `Get` to `Recycle2Cache` it is registered under an id that is never used again.
class TimeItem {
public:
    /// A negative delay counts as 0, so that a repeating timer is never due again within one update.
    static TimeItem& Get(Run<int> callback, float delay, int repeatCount);

    /// Null when no timer is registered under this id.
    static TimeItem* GetTimeItemByID(int id);

    /// The items that are registered, those that wait to be recycled included.
    static int RegisteredCount();

    int ID() const { return m_ID; }
    float DelayTime() const { return m_DelayTime; }
    bool NeedRepeat() const { return m_RepeatCount != 0; }

    /// False once it is cancelled, or its callback's target is gone.
    bool IsEnable() const { return m_IsEnable && (m_Callback || m_Callback.IsEmpty()); }

    /// The due time, in seconds on the timer's clock.
    double SortScore() const { return m_SortScore; }
    void SetSortScore(double dueTime) { m_SortScore = dueTime; }

    void SetHeapIndex(int index) { m_HeapIndex = index; }

    /// For after a change of the due time.
    template <std::same_as<TimeItem> T>
    void RebuildHeap(BinaryHeap<T>& heap) const {
        heap.RebuildAtIndex(m_HeapIndex);
    }

    /// Calls the callback with the number of this call, counted from 1.
    void OnTimeTick();

    /// Lets go of the callback. The item stays registered until it is recycled.
    void Cancel();

    /// Unregisters the item and hands it back to the pool.
    void Recycle2Cache();

    /// For an item that its scene has dropped: it stays registered, and so cancellable, until `RecycleDropped`.
    void Drop();

    /// Recycles the dropped items of earlier scenes, which no heap holds any more.
    static void RecycleDropped();

private:
    struct Registry;

    double m_SortScore = 0.0;
    float m_DelayTime = 0.0f;
    bool m_IsEnable = true;
    /// Calls still to make; negative for no end.
    int m_RepeatCount = 0;
    int m_CallbackTick = 0;
    int m_HeapIndex = 0;
    int m_ID = -1;
    Run<int> m_Callback;
};

} // namespace Core
