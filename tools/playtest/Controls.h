#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Playtest {

/// One call that a tap would make at this moment.
struct Control {
    /// "Class.Operation", by the concrete class of the bound component.
    std::string call;

    /// The bound constant as JSON text; empty when there is none.
    std::string argument;

    Engine::Vec2 windowPixel;

    /// What the call goes to.
    Engine::Ref<Engine::Tracked> target;
};

/// In drawing order. A button with two bound calls is listed twice.
std::vector<Control> ReachableControls();
std::vector<Control> ReachableControls(std::string_view call);

} // namespace Playtest
