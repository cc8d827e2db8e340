/*
 * Loads the battle screen's template and checks two ties between its layout and the code: where
 * the sell zone's drop target sits, and that the buttons which start a wave sit inside the object
 * that the tutorial hides. Both checks log what they find instead of stopping, so a fault in the
 * first does not hide those of the second.
 */
#include "battle/towers/Tower.h"
#include "check-content/Rules.h"
#include "engine/input/DragAndDrop.h"
#include "engine/ui/Button.h"
#include "ui/battle/UIChapter_Main.h"
#include "ui/battle/hud/UIChapter_SellHud.h"

#include <algorithm>

namespace CheckContent {
namespace {

using Engine::Object;
using Engine::Search;
using Engine::Log::Error;

bool IsSellZone(const Engine::DropTarget* target) {
    return target->GetObject().Name() == Tower::SellZoneName;
}

void CheckSellZone(const Object& screen) {
    const auto* seller = screen.GetComponentInChildren<UIChapter_SellHud>(Search::Active);
    // The HUD's own object must not bear the zone's name, so a match can only come from another
    // object under it.
    if (!seller || seller->GetObject().Name() == Tower::SellZoneName ||
        std::ranges::none_of(seller->GetObject().GetComponentsInChildren<Engine::DropTarget>(Search::All),
                             IsSellZone)) {
        Error(R"(UIChapter_SellHud belongs on an always active parent of the drop target "{}")", Tower::SellZoneName);
    }
}

void CheckStartPress(const UIChapter_Main& screen) {
    for (const Engine::Button* button : screen.GetObject().GetComponentsInChildren<Engine::Button>(Search::All)) {
        // A button counts as starting a wave if any one of its bound calls has this operation's
        // name, whatever else it is bound to.
        const bool starts = std::ranges::any_of(button->OnClick().Bound(), [](const Engine::BoundCall& call) {
            return call.operation->name == "OnClick_Start";
        });
        if (starts && !button->GetObject().IsInside(screen.StartWaveOnObject())) {
            Error("{} starts a wave, but the tutorial hides only the startWaveOnObject", button->GetObject().Path());
        }
    }
}

} // namespace

void CheckBattleScreen(Report& report) {
    report.Check("templates/UI/UIChapter_Main.json", [] {
        const auto screen = Engine::Template<UIChapter_Main>::Load("UI/UIChapter_Main");
        CheckSellZone(screen.Root());
        CheckStartPress(*screen);
    });
}

} // namespace CheckContent
