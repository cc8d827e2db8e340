/*
 * Lists the calls that a tap could make now, by flattening the reachable buttons into one entry
 * for each bound call; both public functions go through Survey and differ only in their filter.
 */
#include "playtest/Controls.h"

#include "engine/ui/Survey.h"

#include <algorithm>

namespace Playtest {

namespace {

std::vector<Control> Survey(const std::function<bool(const Engine::Button&)>& wanted) {
    std::vector<Control> controls;
    for (const auto& [button, windowPixel] : Engine::ReachableButtons(wanted)) {
        for (const Engine::BoundCall& call : button->OnClick().Bound()) {
            // A call without a target would do nothing, so it is not offered.
            if (call.target) {
                controls.push_back({call.Name(), call.constantText, windowPixel, call.target});
            }
        }
    }
    return controls;
}

} // namespace

std::vector<Control> ReachableControls() {
    return Survey({});
}

std::vector<Control> ReachableControls(std::string_view call) {
    std::vector<Control> controls = Survey([call](const Engine::Button& button) {
        return std::ranges::any_of(button.OnClick().Bound(),
                                   [call](const Engine::BoundCall& bound) { return bound.Name() == call; });
    });
    // The filter above picks whole buttons, so a button bound to this call and another one brings
    // both; the other is dropped here.
    std::erase_if(controls, [call](const Control& control) { return control.call != call; });
    return controls;
}

} // namespace Playtest
