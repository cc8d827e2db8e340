#pragma once

#include "framework/core/GameCore.h"
#include "framework/events/EventMgr.h"
#include "framework/statistics/FloatValueTracker.h"

namespace Core::CountEventTracker {

/// Adds 1 to the tracker whenever an `Args` is delivered, until the scene ends. Answers the same tracker.
template <IEventArgs Args>
std::shared_ptr<FloatValueTracker> CountEventCall(std::shared_ptr<FloatValueTracker> tracker) {
    EventMgr& bus = GameCore::Event();
    bus.Subscribe<Args>({&bus, [tracker](const Args&) { tracker->AddAmount(1.0f); }});
    return tracker;
}

} // namespace Core::CountEventTracker
