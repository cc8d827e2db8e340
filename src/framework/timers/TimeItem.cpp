/*
 * Hands out timers from a pool, registers each under a fresh id, and takes them back when they are
 * spent. `Recycle2Cache` unregisters an item at once, whereas `Drop` only notes its id for a later
 * `RecycleDropped`. The registry they share holds the owning pointers, so a reference from `Get`
 * is good only until the item is recycled.
 */
#include "framework/timers/TimeItem.h"

#include "framework/pools/Pool.h"

#include <limits>
#include <memory_resource>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Core {

/// Owns the items in use. Its entries are pooled like the items, so that a stream of timers allocates nothing.
struct TimeItem::Registry : Engine::Facility<Registry> {
    int lastId = 0;
    std::pmr::unsynchronized_pool_resource entries;
    std::pmr::unordered_map<int, std::unique_ptr<TimeItem>> items{&entries};
    std::vector<int> dropped;
};

TimeItem& TimeItem::Get(Run<int> callback, float delay, int repeatCount) {
    Registry& registry = Registry::Get();
    if (registry.lastId == std::numeric_limits<int>::max()) {
        Engine::Fail("the timer ids are used up");
    }
    const int id = ++registry.lastId;
    TimeItem& item = *(registry.items[id] = Pool<TimeItem>::Get());
    item.m_ID = id;
    item.m_Callback = std::move(callback);
    item.m_DelayTime = delay > 0.0f ? delay : 0.0f;
    item.m_RepeatCount = repeatCount;
    return item;
}

int TimeItem::RegisteredCount() {
    return static_cast<int>(Registry::Get().items.size());
}

TimeItem* TimeItem::GetTimeItemByID(int id) {
    const auto& items = Registry::Get().items;
    const auto found = items.find(id);
    return found != items.end() ? found->second.get() : nullptr;
}

void TimeItem::OnTimeTick() {
    if (m_CallbackTick < std::numeric_limits<int>::max()) {
        ++m_CallbackTick;
    }
    m_Callback(m_CallbackTick);
    // Only a positive count goes down: 2 becomes 1, then 0, which ends the timer, while -1 stays
    // -1 and repeats without end.
    if (m_RepeatCount > 0) {
        --m_RepeatCount;
    }
}

void TimeItem::Cancel() {
    m_IsEnable = false;
    m_Callback = nullptr;
}

void TimeItem::Recycle2Cache() {
    // The entry is taken out first, so the item outlives its own reset. A second call finds
    // nothing, since the reset id is -1.
    if (const auto entry = Registry::Get().items.extract(m_ID)) {
        *this = TimeItem();
        Pool<TimeItem>::Release(std::move(entry.mapped()));
    }
}

void TimeItem::Drop() {
    Cancel();
    Registry::Get().dropped.push_back(m_ID);
}

void TimeItem::RecycleDropped() {
    for (const int id : std::exchange(Registry::Get().dropped, {})) {
        if (TimeItem* item = GetTimeItemByID(id)) {
            item->Recycle2Cache();
        }
    }
}

} // namespace Core
