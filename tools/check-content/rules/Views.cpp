/*
 * Checks each view template for its name, its show mode and how it treats touches, then searches
 * all templates and scenes for a nested UIMain and for buttons bound to cheats. Whether a view
 * takes touches is worked out from its whole tree of objects, and its type decides whether it
 * should. Findings are logged, so one file can tell of several.
 */
#include "check-content/Rules.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/views/UILoading.h"
#include "ui/menu/home/UIMain.h"

#include <algorithm>

namespace CheckContent {
namespace {

using Engine::Object;
using Engine::Search;
using Engine::Log::Error;

// Walks down from the object. A CanvasGroup that does not block touches closes off its whole
// branch, whatever widgets lie below, so a toast with a button passes if such a group sits on its
// root. Otherwise a single part that takes touches is enough.
bool TakesTouches(const Object& object) {
    const auto* group = object.GetComponent<Engine::CanvasGroup>();
    if (group && !group->BlocksTouches()) {
        return false;
    }
    return std::ranges::any_of(object.GetComponents<Engine::WidgetPart>(), &Engine::WidgetPart::TakesTouches) ||
           std::ranges::any_of(object.Children(), [](const auto& child) { return TakesTouches(*child); });
}

void CheckTouches(const Core::UIView& view) {
    // Tested before the type, so the loading view is held to this rule alone, whatever type it
    // has.
    if (dynamic_cast<const Core::UILoading*>(&view)) {
        if (!TakesTouches(view.GetObject())) {
            Error("the loading view must block touches");
        }
    } else if (view.Type() == Core::UIType::Toast && TakesTouches(view.GetObject())) {
        Error("a toast must let touches through");
    } else if (view.Type() == Core::UIType::Popup && view.MaskType() == Core::UIMaskType::Penetrate) {
        Error("a pop-up must block touches, so its mask cannot be Penetrate");
    }
}

void CheckView(const std::string& name) {
    const auto source = Engine::Template<>::Load("UI/" + name);
    // The folder may also hold the parts of views.
    const auto* view = source->GetComponent<Core::UIView>();
    if (!view) {
        return;
    }
    // For example, a view of the class UIMain_Manage must be the template UI/UIMain_Manage.
    if (view->GetClass().name != name) {
        Error("a view opens and closes by its class's name, so this belongs in UI/{}", view->GetClass().name);
    }
    if (view->ShowMode() != Core::UIShowMode::Normal) {
        Error("the screens rely on the show mode Normal");
    }
    CheckTouches(*view);
}

void CheckForCheats(const Object& root) {
    // Only the first UIMain found is named, whereas the loop below names each cheat binding.
    if (const UIMain* menu = root.GetComponentInChildren<UIMain>(Search::All)) {
        Error("{} holds a UIMain, whose battles cost no stamina", menu->GetObject().Path());
    }
    for (const Engine::Button* button : root.GetComponentsInChildren<Engine::Button>(Search::All)) {
        for (const Engine::BoundCall& call : button->OnClick().Bound()) {
            // Only the start of the name counts, with its capital letter: "CheatGold" would match,
            // "AddCheat" would not.
            if (call.operation->name.starts_with("Cheat")) {
                Error("{} is bound to the cheat {}", button->GetObject().Path(), call.operation->name);
            }
        }
    }
}

} // namespace

void CheckViews(Report& report) {
    report.CheckAll("templates/UI", ".json", CheckView);
    // The search covers the folders below too, so the views in templates/UI are visited a second
    // time, now for cheats.
    report.CheckAll("templates", ".json",
                    [](const std::string& name) { CheckForCheats(*Engine::Template<>::Load(name)); });
    report.CheckAll("scenes", ".json", [](const std::string& name) {
        CheckForCheats(*Engine::Assets::Get().Load<Engine::SceneAsset>(name).contents);
    });
}

} // namespace CheckContent
