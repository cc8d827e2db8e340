/*
 * Turns the hours offline into loot and pays it out, either plain or multiplied after a rewarded
 * advertisement. OnShow makes the list once and keeps it in m_Loots, and both ways of claiming
 * start from it, so the grant matches the slots on screen. The advertisement answers through
 * OnAdFinished, and both ways meet in Claim, which closes the view, resets the time, grants the
 * loot and announces it.
 */
#include "ui/menu/rewards/UIMain_OfflineReward.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/core/Log.h"
#include "engine/scene/schema/Schema.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "framework/events/EconomyEvents.h"
#include "framework/events/EventMgr.h"
#include "framework/hosts/BaseScene.h"
#include "player/loot/LootMgr.h"
#include "player/rewards/RewardItemSlotHandler.h"
#include "player/rewards/UIReward_Receive.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/AdOffers.h"
#include "ui/menu/rewards/AdBonus.h"

#include <algorithm>

namespace {

/// Empty when the table has no row for them, as for less than an hour.
LootList LootsFor(int hours) {
    const OfflineRewardData* row = Database::S()->OfflineReward().GetData(hours);
    if (!row) {
        return {};
    }
    // The log entry does not stop the call. The list that the factory then returns decides, like
    // any other, whether there is an offer.
    if (row->LootParams.empty()) {
        Engine::Log::Error("tables/OfflineReward.json has no reward in the row {}", hours);
    }
    return GameCore::Loot().Factory().CreateLoot(row->LootParams);
}

// The button's text and the multiplied claim both come through here, so they rest on the same
// config key.
AdBonus Bonus() {
    return AdBonus(ConfigKey::OfflineRewardClaimPerAds);
}

} // namespace

void UIMain_OfflineReward::Describe(Engine::Schema<UIMain_OfflineReward>& schema) {
    schema.Extends<UIView>();
    schema.Required("content", &UIMain_OfflineReward::m_Content);
    schema.Required("tmpOffline", &UIMain_OfflineReward::m_TmpOffline);
    schema.Required("tmpClaimX2", &UIMain_OfflineReward::m_TmpClaimX2);
    schema.Required("lootLoader", &UIMain_OfflineReward::m_LootLoader);
    schema.Required("offer", &UIMain_OfflineReward::m_Offer);
    schema.Required("nothingYet", &UIMain_OfflineReward::m_NothingYet);
    schema.Field("onFilled", &UIMain_OfflineReward::m_OnFilled);
    schema.Operation("OnClick_Claim", &UIMain_OfflineReward::OnClick_Claim);
    schema.Operation("OnClick_ClaimX2", &UIMain_OfflineReward::OnClick_ClaimX2);
}

void UIMain_OfflineReward::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    const int capacity = Database::S()->General().Int(ConfigKey::OfflineRewardCapacity);
    // With a capacity of 12, 30 hours offline count as 12 and look up the row for 12, while 5
    // hours stay 5.
    const int hours = std::min(GameData::S()->OfflineReward.GetTotalOffline(), capacity);
    // Replaced at each show, even by an empty list, so the buttons cannot claim what an earlier
    // show had offered.
    m_Loots = LootsFor(hours);
    m_Offer->SetActive(!m_Loots.empty());
    m_NothingYet->SetActive(m_Loots.empty());
    if (!m_Loots.empty()) {
        ShowOffer(hours, capacity);
    }
}

void UIMain_OfflineReward::ShowOffer(int hours, int capacity) {
    UIMgr().SceneController()->ItemSlotHandler().CreateSlots(*m_LootLoader, m_Loots, *m_Content);
    m_OnFilled();
    m_TmpClaimX2->SetText(Bonus().ClaimText());
    // The inner format makes a text such as "5/12", and the outer one puts it into the translated
    // sentence as its single argument.
    m_TmpOffline->SetFormat(Engine::Translate("YouWereOfflineTime"), Engine::Format("{0}/{1}", hours, capacity));
}

void UIMain_OfflineReward::OnHide() {
    UIView::OnHide();
    RewardItemSlotHandler::DestroySlots(*m_Content);
}

// Claiming

void UIMain_OfflineReward::OnClick_Claim() {
    if (!m_Loots.empty()) {
        Claim(m_Loots);
    }
}

void UIMain_OfflineReward::OnClick_ClaimX2() {
    // An empty list stops here, before the player watches an advertisement that would have nothing
    // to multiply.
    if (!m_Loots.empty()) {
        App::Ad()->ShowRewardedAd({this, &UIMain_OfflineReward::OnAdFinished}, AdPlacement::OfflineRewardX2);
    }
}

// An advertisement that was not completed neither closes the view nor resets the time, so the
// offer can still be claimed.
void UIMain_OfflineReward::OnAdFinished(bool isComplete) {
    if (isComplete) {
        Claim(Bonus().Multiply(m_Loots));
    } else {
        AdOffers::ReportUnavailable();
    }
}

// The time is reset together with the grant, or the same hours would be paid again. The event
// fires last, so its listeners find the time reset and the loot already handled.
void UIMain_OfflineReward::Claim(const LootList& loots) {
    CloseUI();
    GameData::S()->OfflineReward.SetOfflineTime();
    GameCore::Loot().Handler().HandleLoot(loots);
    OpenUI<UIReward_Receive>(nullptr, {loots});
    GameCore::Event().Fire(this, ClaimOfflineRewardEventArgs::Create());
}
