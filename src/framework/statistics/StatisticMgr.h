#pragma once

#include "framework/core/Module.h"
#include "framework/statistics/FloatValueTracker.h"

#include <map>
#include <memory>

namespace Core {

/// The trackers by name. They last across scenes, until one ends in which this module was asked for.
class StatisticMgr final : public Module {
public:
    void OnClose() override { AllTrackers().clear(); }

    /// Null when no tracker has the name, or when it is no `T`.
    template <std::derived_from<BaseStatisticTracker> T>
    static std::shared_ptr<T> TryGetTracker(std::string_view name) {
        const auto found = AllTrackers().find(name);
        return found != AllTrackers().end() ? std::dynamic_pointer_cast<T>(found->second) : nullptr;
    }

    /// -1 without such a tracker; `TryGetTracker` tells that from a value of -1.
    static float GetFloatValueFromTracker(std::string_view name);

    /// Both answer false without such a tracker.
    static bool SetFloatValueToTracker(std::string_view name, float newValue, bool sendChangeEvent);
    static bool AddFloatValueToTracker(std::string_view name, float addValue, bool sendChangeEvent);

private:
    friend class StatisticDirector;

    using Trackers = std::map<std::string, std::shared_ptr<BaseStatisticTracker>, std::less<>>;

    static Trackers& AllTrackers();
};

} // namespace Core
