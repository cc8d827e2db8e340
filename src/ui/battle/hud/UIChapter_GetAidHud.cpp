/*
 * Runs the offer of wood for a rewarded advertisement, from a failed purchase to the payout. A
 * wave's start withdraws the offer, clears the paid mark and draws the tower count for the next
 * one; the end of spawning arms it again after a delay. While armed, a purchase that lacks wood
 * turns that count into an amount and opens the bubble. A press asks for the advertisement, and
 * its completion sends the amount.
 */
#include "ui/battle/hud/UIChapter_GetAidHud.h"

#include "battle/TowerPrices.h"
#include "battle/tutorial/TutorialManager.h"
#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/core/Random.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/TowerEvents.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/AdOffers.h"
#include "ui/battle/BattleWood.h"

namespace {

/// Seconds of game time from a wave's end until the aid is on offer again.
constexpr float ArmingDelay = 4.0f;

/// Holds before the first wave, and wherever the settings name no range.
int DrawDefaultTowerCount() {
    // A draw below 0.75 gives 3 and the rest give 4, so about three offers in four are for 3
    // towers.
    return Engine::Random::Get().Value() < 0.75f ? 3 : 4;
}

} // namespace

void UIChapter_GetAidHud::Describe(Engine::Schema<UIChapter_GetAidHud>& schema) {
    schema.Required("txtWood", &UIChapter_GetAidHud::txtWood);
    schema.Required("towerAvgCostBuy", &UIChapter_GetAidHud::m_TowerAvgCostBuy);
    schema.Required("towerCostMultiplier", &UIChapter_GetAidHud::m_TowerCostMultiplier);
    schema.Required("towerBuyCount", &UIChapter_GetAidHud::m_TowerBuyCount);
    schema.Required("woodCollectPrefab", &UIChapter_GetAidHud::m_WoodCollectPrefab);
    schema.Required("animator", &UIChapter_GetAidHud::animator);
    schema.Operation("GetAid", &UIChapter_GetAidHud::GetAid);
}

void UIChapter_GetAidHud::Init(UIChapter_Main&) {
    // An offer can come before any wave has started, so the count needs a value already here.
    number = DrawDefaultTowerCount();
    GameCore::Event().Subscribe(this, &UIChapter_GetAidHud::OnStartWave);
    GameCore::Event().Subscribe(this, &UIChapter_GetAidHud::OnEndSpawnWave);
    GameCore::Event().Subscribe(this, &UIChapter_GetAidHud::OnBuyTowerNeedWood);
}

void UIChapter_GetAidHud::OnStartWave(const StartWaveEventArgs&) {
    enShow = false;
    isShowFisrtInAWave = false;
    // The default is an argument, so it is drawn each time, even when the settings supply a range.
    number = Database::S()->General().IntRandom(ConfigKey::TowerGainPerAdsAid, DrawDefaultTowerCount());
    if (isShow) {
        SetShow(false);
    }
}

void UIChapter_GetAidHud::OnEndSpawnWave(const EndSpawnWaveEventArgs&) {
    StartRoutine(UntilDestroyed(), Engine::CallAfter(ArmingDelay, {this, &UIChapter_GetAidHud::Arm}));
}

void UIChapter_GetAidHud::OnBuyTowerNeedWood(const BuyTowerNeedWoodEventArgs&) {
    const bool knowsTheGame = TutorialManager::Instance().Data().IsComplete(Constant::Tut::Tut1);
    // A bubble that is already open is left alone, so repeated failed purchases neither change its
    // amount nor restart its animation.
    if (enShow && knowsTheGame && !isShowFisrtInAWave && !isShow) {
        Offer();
    }
}

void UIChapter_GetAidHud::Offer() {
    // Priced at the moment of the offer from the present purchase count. The amount is kept, so
    // the payout matches the bubble even if prices move during the advertisement.
    wood = number > 0 ? FormulaHelper::GetWoodGainEndWave(m_TowerAvgCostBuy->Value(), m_TowerBuyCount->Value(),
                                                          m_TowerCostMultiplier->Value(), number)
                      : 0;
    txtWood->SetFormat("+{0}", wood);
    SetShow(true);
}

void UIChapter_GetAidHud::GetAid() {
    if (isShow) {
        App::Ad()->ShowRewardedAd({this, &UIChapter_GetAidHud::OnAdFinished}, AdPlacement::GetAid);
        // Clearing isShow makes further presses do nothing until another offer opens.
        SetShow(false);
    }
}

void UIChapter_GetAidHud::OnAdFinished(bool isComplete) {
    if (!isComplete) {
        AdOffers::ReportUnavailable();
        return;
    }
    // Set on completion only: after an unfinished advertisement, another failed purchase may bring
    // the offer back.
    isShowFisrtInAWave = true;
    if (wood > 0) {
        BattleWood::Send(wood, m_WoodCollectPrefab);
    }
}

void UIChapter_GetAidHud::SetShow(bool shown) {
    // A trigger stays set until a transition uses it, so a leftover opposite one could undo this
    // change right after it.
    animator->ResetTrigger(shown ? "Hide" : "Appear");
    animator->SetTrigger(shown ? "Appear" : "Hide");
    isShow = shown;
}
