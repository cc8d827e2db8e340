/*
 * Keeps one map of trackers by name, and reads or changes the float ones through it. A tracker of
 * another type counts as missing, because the lookup casts to `FloatValueTracker`.
 */
#include "framework/statistics/StatisticMgr.h"

#include "engine/core/Facility.h"

namespace Core {

StatisticMgr::Trackers& StatisticMgr::AllTrackers() {
    // Local to the function, so that the map can be reached only through it.
    struct Registry : Engine::Facility<Registry> {
        Trackers trackers;
    };
    return Registry::Get().trackers;
}

float StatisticMgr::GetFloatValueFromTracker(std::string_view name) {
    const auto tracker = TryGetTracker<FloatValueTracker>(name);
    return tracker ? tracker->Value() : -1.0f;
}

bool StatisticMgr::SetFloatValueToTracker(std::string_view name, float newValue, bool sendChangeEvent) {
    const auto tracker = TryGetTracker<FloatValueTracker>(name);
    if (!tracker) {
        return false;
    }
    tracker->SetValue(newValue);
    if (sendChangeEvent) {
        // Reads the value back, since `SetValue` is virtual and an override may keep another
        // number than it was given.
        tracker->SendChangeEvents(tracker->Value());
    }
    return true;
}

bool StatisticMgr::AddFloatValueToTracker(std::string_view name, float addValue, bool sendChangeEvent) {
    // Without a tracker the sum is built on -1, but it goes nowhere: the setter fails the same
    // lookup and answers false.
    return SetFloatValueToTracker(name, GetFloatValueFromTracker(name) + addValue, sendChangeEvent);
}

} // namespace Core
