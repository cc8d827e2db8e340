#pragma once

#include "engine/core/Error.h"
#include "framework/statistics/StatisticMgr.h"

namespace Core {

/// Makes trackers, and enters them in the `StatisticMgr`. A name that is taken is an `Error`.
class StatisticDirector {
public:
    template <std::derived_from<BaseStatisticTracker> T>
    static std::shared_ptr<T> CreateTracker(const std::string& name) {
        auto tracker = std::make_shared<T>();
        tracker->BaseStatisticTracker::m_Name = name;
        if (!StatisticMgr::AllTrackers().emplace(name, tracker).second) {
            Engine::Fail(R"(there already is a statistic "{}")", name);
        }
        return tracker;
    }

    static std::shared_ptr<FloatValueTracker> NewFloatValueTracker(const std::string& name) {
        return CreateTracker<FloatValueTracker>(name);
    }
};

} // namespace Core
