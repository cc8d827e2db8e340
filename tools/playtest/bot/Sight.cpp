#include "playtest/bot/Sight.h"

#include <algorithm>

namespace Playtest {

bool Sight::Press(std::string_view call) const {
    const Control* control = Find(call);
    if (control) {
        Press(*control);
    }
    return control != nullptr;
}

const Control* Sight::Find(std::string_view call) const {
    const auto found = std::ranges::find(m_Controls, call, &Control::call);
    return found != m_Controls.end() ? &*found : nullptr;
}

} // namespace Playtest
