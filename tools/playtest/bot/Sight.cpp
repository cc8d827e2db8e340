/*
 * Finds controls by the call they are bound to and taps them through the driver. Lookups use the
 * list taken when the Sight was built, while the description of the screen reads the views and
 * controls afresh.
 */
#include "playtest/bot/Sight.h"

#include "playtest/State.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Playtest {

bool Sight::Press(std::string_view call) const {
    const Control* control = Find(call);
    if (control) {
        Press(*control);
    }
    return control != nullptr;
}

// The pointer leads into this Sight's own list and must not outlive it.
const Control* Sight::Find(std::string_view call) const {
    const auto found = std::ranges::find(m_Controls, call, &Control::call);
    return found != m_Controls.end() ? &*found : nullptr;
}

std::vector<Control> Sight::FromLeft(std::string_view call) const {
    std::vector<Control> controls;
    std::ranges::copy_if(m_Controls, std::back_inserter(controls),
                         [call](const Control& control) { return control.call == call; });
    // Controls at the same x keep the order they were found in.
    std::ranges::stable_sort(controls, {}, [](const Control& control) { return control.windowPixel.x; });
    return controls;
}

std::string DescribeScreen() {
    std::vector<std::string> calls;
    for (const Control& control : ReachableControls()) {
        calls.push_back(control.call);
    }
    return fmt::format("views [{}], controls [{}]", fmt::join(VisibleViews(), ", "), fmt::join(calls, ", "));
}

} // namespace Playtest
