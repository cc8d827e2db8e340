#include "playtest/bot/Popups.h"

#include "data/tables/ChapterAffixTable.h"
#include "ui/battle/popups/UIChapter_AbilityItem.h"

#include <algorithm>

namespace Playtest {
namespace {

/// Each leads back to the battle, or on to its result, without an advertisement.
constexpr std::string_view WaysOn[] = {
    "AdScreen.OnClickClose",      "UIChapter_WaveClear.OnClick_NoThanks", "UIChapter_WaveClear.OnClick_Close",
    "UIChapter_Revial.Close",     "UIChapter_Pause.OnClick_Resume",       "UIChapter_Quit.OnClickNo",
    "UIChapter_Replay.OnClickNo",
};

/// From 1 up. What helps all soldiers or towers beats what helps a few, and the fence comes last.
int Appeal(const AffixData& ability) {
    if (std::ranges::count(ability.Tags, "Fence") > 0) {
        return 1;
    }
    return ability.Tags.size() > 1 ? 2 : 3;
}

/// 0 for a control that is no card, and for the card that costs an advertisement.
int Appeal(const Control& control) {
    const auto* card = dynamic_cast<const UIChapter_AbilityItem*>(control.target.Get());
    return card && card->Affix() && !(card->IsSpecial() && card->Index() > 0) ? Appeal(*card->Affix()) : 0;
}

bool PickAbility(const Sight& sight) {
    const auto best = std::ranges::max_element(sight.Controls(), {}, [](const Control& card) { return Appeal(card); });
    if (best == sight.Controls().end() || Appeal(*best) == 0) {
        return false;
    }
    sight.Press(*best);
    return true;
}

} // namespace

bool AnswerPopup(const Sight& sight) {
    return std::ranges::any_of(WaysOn, [&](std::string_view call) { return sight.Press(call); }) || PickAbility(sight);
}

} // namespace Playtest
