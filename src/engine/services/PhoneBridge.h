#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Facility.h"

#include <optional>
#include <string_view>

namespace Engine {

/// What only a phone's own system can tell or do. A call that the system refuses is an `Error`.
class PhoneBridge : public Facility<PhoneBridge> {
public:
    virtual ~PhoneBridge() = default;

    /// Returns at once; the action runs later, where the system allows its interface to be asked.
    virtual void RunOnUiThread(Action action) = 0;

    /// A size of the system's interface in pixels, such as "navigation_bar_height". None when it has no such thing.
    virtual std::optional<int> SystemDimension(std::string_view name) const = 0;

    virtual bool CanLaunch(std::string_view bundleId) const = 0;

    virtual void MoveTaskToBack() = 0;
    virtual void FinishActivity() = 0;

    /// At once, without the quit callback.
    virtual void KillProcess() = 0;
};

} // namespace Engine
