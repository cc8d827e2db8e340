/*
 * Names the views under the main canvas by class, both for the state and for the command that
 * waits for a view.
 */
#include "engine/ui/Canvas.h"
#include "framework/core/GameCore.h"
#include "framework/views/UIView.h"
#include "playtest/State.h"

#include <nlohmann/json.hpp>

namespace Playtest {

std::vector<std::string_view> VisibleViews() {
    std::vector<std::string_view> names;
    // Without a game core or canvas the list is empty and not a failure, so a script can start
    // waiting before either exists.
    if (GameCore::Self() && GameCore::UI().MainCanvas()) {
        for (const auto* view : GameCore::UI().MainCanvas()->GetObject().GetComponentsInChildren<Core::UIView>()) {
            names.push_back(Engine::TypeName(typeid(*view)));
        }
    }
    return names;
}

void DescribeViews(Json& state) {
    state["views"] = VisibleViews();
}

} // namespace Playtest
