#include "playtest/Controls.h"

#include "engine/ui/Survey.h"

namespace Playtest {

std::vector<Control> ReachableControls() {
    std::vector<Control> controls;
    for (const auto& [button, windowPixel] : Engine::ReachableButtons()) {
        for (const Engine::BoundCall& call : button->OnClick().Bound()) {
            if (call.target) {
                controls.push_back({call.Name(), call.constantText, windowPixel, call.target});
            }
        }
    }
    return controls;
}

std::vector<Control> ReachableControls(std::string_view call) {
    std::vector<Control> controls = ReachableControls();
    std::erase_if(controls, [call](const Control& control) { return control.call != call; });
    return controls;
}

} // namespace Playtest
