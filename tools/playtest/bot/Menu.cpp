/*
 * Decides what to press on the menu, from the controls of a Sight and the saved game. The
 * functions that act press at most one control and then return, because the press may change the
 * screen and leave the Sight out of date; the caller takes a new one for the next step. Whether
 * something can be claimed or opened is mostly read from the save or the target's own object, not
 * from the look of the button. The functions at the end only read numbers from the save and the
 * settings.
 */
#include "playtest/bot/Menu.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "meta/quests/PlayerQuest.h"
#include "player/save/GameData.h"
#include "playtest/State.h"
#include "ui/menu/chests/UIMain_ShopChest.h"
#include "ui/menu/quests/UIMain_PlayerQuestView.h"
#include "ui/menu/rewards/UIMain_DailyRewardDay.h"

#include <algorithm>

namespace Playtest::Menu {
namespace {

/// Each moves on without an advertisement, an offer or a purchase. A battle's result and a calendar's day are claimed
/// plainly, and a chest's drops are revealed.
constexpr std::string_view WaysOn[] = {
    "AdScreen.OnClickClose",
    "UIChapter_Lose.OnClick_Continue",
    "UIMain_Unlock.CloseUI",
    "UIReward_Receive.CloseUI",
    "UIMain_Offer.CloseUI",
    "UIMain_DailyRewardX2.OnClick_NoThanks",
    "UIMain_OfflineReward.OnClick_Claim",
    "UIMain_OfflineReward.CloseUI",
    "UIMain_Chest.OnClick",
    "UIMain_StaminaShop.CloseUI",
};

/// What the menu shows around its screens and pop-ups.
constexpr std::string_view Around[] = {"UIMain_TabView", "UIMain_TabAsset", "UIToast_Message"};

constexpr std::string_view ClaimVictory = "UIChapter_Victory.OnClick_Claim";
constexpr std::string_view ClaimDay = "UIMain_DailyRewardDay.OnClick_Claim";
constexpr std::string_view CloseCalendar = "UIMain_DailyReward.CloseUI";

// Null when the control has no target or one of another class, so callers can run it over all
// controls and keep the matches.
template <class T>
const T* TargetOf(const Control& control) {
    return dynamic_cast<const T*>(control.target.Get());
}

bool IsReady(const DailyRewardDaySave& day) {
    return day.RewardReady && !day.RewardTaken;
}

bool HasReadyDay() {
    return std::ranges::any_of(GameData::S()->DailyReward.Days, IsReady);
}

/// The cell of a ready day, or else the calendar's close.
bool AnswerCalendar(const Sight& sight) {
    for (const Control& control : sight.Controls()) {
        const auto* cell = TargetOf<UIMain_DailyRewardDay>(control);
        const DailyRewardDaySave* day = cell ? GameData::S()->DailyReward.GetDay(cell->Day()) : nullptr;
        // Each day's cell has its own control with the same call, so the day behind the cell has
        // to be looked up in the save to find one that is ready.
        if (control.call == ClaimDay && day && IsReady(*day)) {
            sight.Press(control);
            return true;
        }
    }
    return sight.Press(CloseCalendar);
}

/// The claim that the advertisement does not double.
bool ClaimPlainly(const Sight& sight) {
    // The call alone does not tell the claim buttons of a victory apart; the argument does, so
    // both must match.
    const auto plain = std::ranges::find_if(sight.Controls(), [](const Control& control) {
        return control.call == ClaimVictory && control.argument == "false";
    });
    if (plain == sight.Controls().end()) {
        return false;
    }
    sight.Press(*plain);
    return true;
}

bool CanOpen(const UIMain_ShopChest& chest) {
    const ChestData& data = *Database::S()->Chest().GetData(chest.Type());
    const CurrencyType key = chest.Type() == ChestType::Golden ? CurrencyType::GoldenKey : CurrencyType::SilverKey;
    CurrencyBagSave& wallet = GameData::S()->CurrencyBag;
    // The wait is over when no time is left. From then on ShowAds alone decides, and the wallet is
    // not looked at. Before that, one key of the chest's kind or its cost in gems is enough: with
    // no key, a cost of 80 needs 80 gems.
    const bool isFree = chest.DiffTime() <= Engine::TimeSpan();
    if (isFree) {
        return !data.ShowAds;
    }
    return wallet.HasEnough(key, 1.0f) || wallet.HasEnough(CurrencyType::Gem, static_cast<float>(data.Cost));
}

int Setting(std::string_view key) {
    return Database::S()->General().Int(key);
}

} // namespace

std::string_view TopView() {
    const std::vector<std::string_view> views = VisibleViews();
    // The search runs from the back because the topmost view is the last in the list. With a toast
    // above the calendar, the toast is passed over and the calendar is the answer.
    const auto top = std::ranges::find_if(views.rbegin(), views.rend(),
                                          [](std::string_view view) { return std::ranges::count(Around, view) == 0; });
    return top != views.rend() ? *top : std::string_view();
}

bool Open(const Sight& sight, Tab tab) {
    const std::vector<Control> buttons = sight.FromLeft("TabItem.OnClick");
    const auto index = static_cast<std::size_t>(tab);
    // The tab's number is its place from the left, so Cards, number 2, needs at least three
    // buttons. With fewer, as when the tab bar is out of reach, nothing is pressed.
    if (index >= buttons.size()) {
        return false;
    }
    sight.Press(buttons[index]);
    return true;
}

bool AnswerPopup(const Sight& sight) {
    // The calendar has to be answered apart from the list of calls, since its ready days must be
    // claimed before it is closed. One claim is made per call, and the close follows once no ready
    // cell is in reach.
    if (TopView() == "UIMain_DailyReward") {
        return AnswerCalendar(sight);
    }
    // The calls are tried in the order of the list, and any_of stops at the first that was
    // pressed.
    return ClaimPlainly(sight) || std::ranges::any_of(WaysOn, [&](std::string_view call) { return sight.Press(call); });
}

bool ClaimOnHome(const Sight& sight) {
    for (const Control& control : sight.Controls()) {
        const auto* view = TargetOf<UIMain_PlayerQuestView>(control);
        if (view && view->Shown() && view->Shown()->Claimable()) {
            sight.Press(control);
            return true;
        }
    }
    // The save is asked first, so that the calendar is not opened again and again with nothing to
    // claim.
    return HasReadyDay() && sight.Press("UIMain_Main.OnClick_DailyReward");
}

bool OpenChest(const Sight& sight) {
    std::vector<const Control*> chests;
    for (const Control& control : sight.Controls()) {
        const auto* chest = TargetOf<UIMain_ShopChest>(control);
        if (chest && control.call.ends_with(".OnClick_Open") && CanOpen(*chest)) {
            chests.push_back(&control);
        }
    }
    // The pointers lead into the list that the Sight holds, so they stay valid up to the press.
    // Without a golden chest among them, the first one found is taken.
    const auto golden = std::ranges::find_if(chests, [](const Control* control) {
        return TargetOf<UIMain_ShopChest>(*control)->Type() == ChestType::Golden;
    });
    if (chests.empty()) {
        return false;
    }
    sight.Press(golden != chests.end() ? **golden : *chests.front());
    return true;
}

int Stamina() {
    return GameData::S()->Stamina.Amount;
}

int StaminaPerBattle() {
    return Setting(ConfigKey::StaminaBattleConsume);
}

double SecondsToRecharge() {
    constexpr double secondsPerMinute = 60.0;
    // A setting of 5 minutes gives 300 seconds.
    return Setting(ConfigKey::StaminaRechargeMinute) * secondsPerMinute;
}

int ChaptersCleared() {
    const std::vector<ChapterSave>& chapters = GameData::S()->ChapterBag.Chapters;
    return static_cast<int>(std::ranges::count(chapters, ChapterStatus::Cleared, &ChapterSave::Status));
}

int ChapterCount() {
    return GameData::S()->ChapterBag.Count();
}

int ChapterPlayed() {
    return GameData::S()->ChapterBag.CurrentChapter;
}

int LastChapterOpen() {
    return GameData::S()->ChapterBag.GetLastChapterUnlocked()->Id;
}

} // namespace Playtest::Menu
