/*
 * Runs the login calendar from its cells to the payout. `OnInit` fills a cell for each saved day
 * that has loot, and `OnShow` renews the cells' marks from the save. A click goes to
 * `OnClaimQuestReward`, which opens the choice of claim; the choice goes to `OnAnswer` and, for an
 * advertisement, on to `OnAdFinished`, and both ways of paying end in `OnClaim`. The callbacks
 * carry only the day's id and look up its record and loot when they need them.
 */
#include "ui/menu/rewards/UIMain_DailyReward.h"

#include "data/settings/ConfigKey.h"
#include "engine/core/Log.h"
#include "engine/scene/schema/Schema.h"
#include "framework/hosts/BaseScene.h"
#include "framework/widgets/UIToast_Message.h"
#include "meta/rewards/DailyRewardMgr.h"
#include "player/loot/LootMgr.h"
#include "player/rewards/RewardItemSlotHandler.h"
#include "player/rewards/UIReward_Receive.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/AdOffers.h"
#include "ui/menu/rewards/AdBonus.h"
#include "ui/menu/rewards/UIMain_DailyRewardDay.h"
#include "ui/menu/rewards/UIMain_DailyRewardX2.h"

namespace {

// `day` must be the id of a saved day, as the result is dereferenced at once. The ids used here
// were copied from the saved list into the cells.
DailyRewardDaySave& RecordOf(int day) {
    return *GameData::S()->DailyReward.GetDay(day);
}

} // namespace

void UIMain_DailyReward::Describe(Engine::Schema<UIMain_DailyReward>& schema) {
    schema.Extends<UIView>();
    schema.Required("dayItems", &UIMain_DailyReward::m_DayItems);
    schema.Required("lootLoader", &UIMain_DailyReward::m_LootLoader);
}

void UIMain_DailyReward::OnInit() {
    m_DailyReward = UIMgr().SceneController()->DailyRewardMgr();
    // Every cell starts hidden, so one without a day, or whose day has no loot, stays out of
    // sight.
    for (const Engine::Ref<UIMain_DailyRewardDay>& cell : m_DayItems) {
        cell->GetObject().SetActive(false);
    }
    const std::vector<DailyRewardDaySave>& days = GameData::S()->DailyReward.Days;
    for (std::size_t index = 0; index < days.size(); ++index) {
        const int day = days[index].Id;
        // Days and cells are paired by position and not by id: the third saved day fills the third
        // cell whatever its id. With 8 days and 7 cells, the eighth is only logged.
        if (index >= m_DayItems.size()) {
            Engine::Log::Error(R"({}: "dayItems" has no cell for the day {})", GetObject().Path(), day);
        } else if (const LootList* loots = m_DailyReward->GetLoots(day)) {
            Fill(*m_DayItems[index], day, *loots);
        } else {
            Engine::Log::Error("tables/DailyReward.json has no reward for the day {}", day);
        }
    }
}

void UIMain_DailyReward::Fill(UIMain_DailyRewardDay& cell, int day, const LootList& loots) {
    cell.GetObject().SetActive(true);
    cell.SetDay(day);
    const RewardItemSlotHandler& handler = UIMgr().SceneController()->ItemSlotHandler();
    for (const Engine::Ref<UIItemSlot>& slot : handler.CreateSlots(*m_LootLoader, loots, cell.GetObject())) {
        cell.SetReward(slot->GetObject());
    }
    // Added while filling and not in `OnShow`, so showing the calendar again does not add the
    // handler a second time.
    cell.OnClaimReward().Add({this, &UIMain_DailyReward::OnClaimQuestReward});
}

void UIMain_DailyReward::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    for (const Engine::Ref<UIMain_DailyRewardDay>& cell : m_DayItems) {
        // An inactive cell was given no day, so there is no record to look up for it.
        if (cell->GetObject().IsActive()) {
            const DailyRewardDaySave& record = RecordOf(cell->Day());
            // A ready day has the focus until it is taken and the received mark afterwards; a day
            // that is not ready has neither.
            cell->SetFocus(record.RewardReady && !record.RewardTaken);
            cell->SetReceived(record.RewardReady && record.RewardTaken);
        }
    }
}

// Claiming

void UIMain_DailyReward::OnClaimQuestReward(const UIMain_DailyRewardDay& cell) {
    const int day = cell.Day();
    // Tested before readiness, because a day that was taken can still be marked as ready.
    if (RecordOf(day).RewardTaken) {
        Core::UIToast_Message::ShowTerm("Claimed");
    } else if (RecordOf(day).RewardReady) {
        // Only a filled cell has this handler, so `OnInit` has already found loot for its day.
        OpenUI<UIMain_DailyRewardX2>({this, [this, day](const std::string& answer) { OnAnswer(day, answer); }},
                                     {*m_DailyReward->GetLoots(day)});
    } else {
        Core::UIToast_Message::ShowTerm("ComeAgainTomorrow");
    }
}

void UIMain_DailyReward::OnAnswer(int day, const std::string& answer) {
    // Every answer other than `ClaimX2` pays the plain list once.
    if (answer == UIMain_DailyRewardX2::ClaimX2) {
        App::Ad()->ShowRewardedAd({this, [this, day](bool isComplete) { OnAdFinished(day, isComplete); }},
                                  AdPlacement::DailyRewardX2);
    } else {
        OnClaim(day, *m_DailyReward->GetLoots(day));
    }
}

void UIMain_DailyReward::OnAdFinished(int day, bool isComplete) {
    // An advertisement that was not completed leaves the day's record untouched, so the day can
    // still be claimed.
    if (isComplete) {
        OnClaim(day, AdBonus(ConfigKey::DailyRewardClaimPerAds).Multiply(*m_DailyReward->GetLoots(day)));
    } else {
        AdOffers::ReportUnavailable();
    }
}

void UIMain_DailyReward::OnClaim(int day, const LootList& loots) {
    // Marked before the loot is handed out, so a further click on this day gets the "Claimed"
    // message.
    RecordOf(day).SetTaken(true);
    CloseUI();
    // The same list goes to the payout and to the receipt, so a multiplied claim shows its repeats
    // as well.
    GameCore::Loot().Handler().HandleLoot(loots);
    OpenUI<UIReward_Receive>(nullptr, {loots});
}
