#include "framework/timers/TimeMgr.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/time/TrustedClock.h"

namespace Core {

int TimeMgr::RunOnScale(Run<int> callback, float delay, int repeat) {
    return m_Scaled.Schedule(TimeItem::Get(std::move(callback), delay, repeat));
}

int TimeMgr::RunOnReally(Run<int> callback, float delay, int repeat) {
    return m_UnScaled.Schedule(TimeItem::Get(std::move(callback), delay, repeat));
}

int TimeMgr::RunOnReally(Run<int> callback, Engine::DateTime toTime) {
    const Engine::TimeSpan ahead = toTime - Engine::TrustedClock::UtcNow().UtcToLocal();
    const std::int64_t seconds = ahead.Ticks() / Engine::TimeSpan::TicksPerSecond;
    if (seconds < 0) {
        Engine::Log::Warning("Timer Set Pass Time...");
    }
    return RunOnReally(std::move(callback), static_cast<float>(seconds));
}

bool TimeMgr::Cancel(int id) {
    TimeItem* item = TimeItem::GetTimeItemByID(id);
    if (item) {
        item->Cancel();
    }
    return item != nullptr;
}

void TimeMgr::UpdateMgr() {
    ReadClocks();
    m_UnScaled.CallDue();
    m_Scaled.CallDue();
}

void TimeMgr::OnInit() {
    OnClose();
    // The scene before has ended, and its views with it, so nobody cancels its timers any more.
    TimeItem::RecycleDropped();
    ReadClocks();
}

void TimeMgr::OnClose() {
    m_UnScaled.DropAll();
    m_Scaled.DropAll();
}

void TimeMgr::ReadClocks() {
    m_UnScaled.now = Engine::Time::RealElapsed();
    m_Scaled.now = Engine::Time::Elapsed();
}

int TimeMgr::Timeline::Schedule(TimeItem& item) {
    item.SetSortScore(now + item.DelayTime());
    heap.Insert(&item);
    return item.ID();
}

void TimeMgr::Timeline::CallDue() {
    // A cancelled timer is left in the heap until it comes to the top.
    for (TimeItem* item = heap.Top(); item && (!item->IsEnable() || item->SortScore() < now); item = heap.Top()) {
        heap.Pop();
        try {
            item->OnTimeTick();
        } catch (...) {
            // Out of every heap, it ends with the scene like the timers still waiting.
            item->Drop();
            throw;
        }
        if (item->IsEnable() && item->NeedRepeat()) {
            Schedule(*item);
        } else {
            item->Recycle2Cache();
        }
    }
}

// The ids stay known, for the views that cancel their timers later in the scene's teardown.
void TimeMgr::Timeline::DropAll() {
    while (TimeItem* item = heap.Pop()) {
        item->Drop();
    }
}

} // namespace Core
