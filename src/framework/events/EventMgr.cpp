/*
 * Numbers the event classes and drains the bus's queue in the order of firing.
 */
#include "framework/events/EventMgr.h"

#include "framework/core/CoreException.h"

#include <algorithm>

namespace Core {

int Detail::NextEventId() {
    static int last = 0;
    return ++last;
}

// Unsubscribing leaves an emptied list in the map, so the map's size would overcount.
int EventMgr::EventHandlerCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_EventHandlers, [](const auto& entry) { return entry.second->Count() > 0; }));
}

void EventMgr::OnUpdate() {
    while (!m_Events.empty()) {
        const Event event = std::move(m_Events.front());
        // Popped before delivery, so an event whose handler throws is not delivered again.
        m_Events.pop_front();
        event.deliver(*this, event);
    }
}

void EventMgr::RequireHandler(bool isPresent) {
    if (!isPresent) {
        throw CoreException("Event handler is invalid.");
    }
}

void EventMgr::RequireEvent(bool isPresent) {
    if (!isPresent) {
        throw CoreException("Event is invalid.");
    }
}

} // namespace Core
