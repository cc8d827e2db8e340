/*
 * Waits for a view by its class name and loads scenes through the loading view. LoadScene only
 * starts a load, so a caller that needs the scene must wait for it afterwards, as the soak command
 * does.
 */
#include "framework/core/GameCore.h"
#include "framework/views/UILoading.h"
#include "playtest/State.h"

#include <algorithm>

namespace Playtest {
namespace {

void UntilView(const Request& request) {
    RunUntil(request, "view", [](std::string_view name) { return std::ranges::count(VisibleViews(), name) > 0; });
}

void Load(const Request& request) {
    LoadScene(request.arguments[0]);
}

} // namespace

void LoadScene(std::string_view scene) {
    // Comes first, since the views below are reached through the game core.
    if (!GameCore::Self()) {
        Engine::Fail("no scene host is running");
    }
    Core::UIMgr& views = GameCore::UI();
    if (views.GetActiveView<Core::UILoading>()) {
        Engine::Fail("a scene is being loaded already");
    }
    views.Show<Core::UILoading>(nullptr, {scene});
    // The result of the load is read from the view: if it is not active right after being shown,
    // the scene counts as refused.
    if (!views.GetActiveView<Core::UILoading>()) {
        Engine::Fail("the scene {} cannot be loaded", scene);
    }
}

CommandTable ViewCommands() {
    return {
        {"until view CLASS [SECONDS]", UntilView},
        {"load SCENE", Load},
    };
}

} // namespace Playtest
