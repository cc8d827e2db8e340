/*
 * Settles a won chapter and leads to the main scene. Showing the view pays the loot, marks the
 * chapter as cleared and opens the next one; a routine then reveals the panel, the buttons and the
 * follow-up in turn. A claim with an advertisement asks for it and loads the main scene without
 * waiting, so the answer goes to free functions that do not touch the view.
 */
#include "ui/battle/results/UIChapter_Victory.h"

#include "engine/scene/Scenes.h"
#include "framework/core/Constant.h"
#include "framework/core/GameCore.h"
#include "player/loot/LootMgr.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "services/store/RateMgr.h"
#include "ui/AdOffers.h"

namespace {

/// Real seconds until the rewards show, and from then until the buttons do.
constexpr float RewardDelay = 0.5f;
constexpr float ContinueDelay = 1.5f;

void MarkCleared(ChapterSave& record) {
    record.Status = ChapterStatus::Cleared;
    record.Reset();

    ChapterSave* next = GameData::S()->ChapterBag.GetChapter(record.Id + 1);
    // Only a locked chapter is opened, so that winning an earlier one again does not turn a
    // cleared successor back to open. Without a next record, as after the last chapter, there is
    // nothing to do.
    if (next && next->Status == ChapterStatus::Locked) {
        next->Status = ChapterStatus::Open;
    }
}

// The services answer when the view and its scene may be gone, so what hears them belongs to neither.

/// A refusal comes in the battle's last frame, and a toast would end with it.
Engine::Routine ApologiseInNextScene() {
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    AdOffers::ReportUnavailable();
}

void OfferToDouble(LootList loots) {
    // Holds its own list, as the view's may be gone by the time of the answer. The loot was paid
    // once when the view opened, so handling the same list again doubles it: 100 then and 100 now
    // make 200.
    const auto onFinished = [loots = std::move(loots)](bool isComplete) {
        if (isComplete) {
            GameCore::Loot().Handler().HandleLoot(loots);
        } else {
            // Runs on the advertising service, because a routine of the view would end with the
            // scene.
            App::Ad()->StartRoutine(ApologiseInNextScene());
        }
    };
    App::Ad()->ShowRewardedAd(Engine::Unowned(onFinished), AdPlacement::RewardEndGamex2);
}

void ShowInterstitial() {
    App::Ad()->ShowInterstitialAd(nullptr, AdPlacement::VictoryScreen);
}

void OnReviewFinished(bool hasRun) {
    // The prompt did not run, so an interstitial takes its turn. The save is left alone, and a
    // later victory can ask again.
    if (!hasRun) {
        ShowInterstitial();
        return;
    }
    RateSave& rate = GameData::S()->Rate;
    // Set once the prompt has run, whatever the player did with it. `OnGameWinHandler` shows
    // interstitials instead while it holds.
    rate.Later = true;
    rate.SetRateTime();
}

} // namespace

void UIChapter_Victory::Describe(Engine::Schema<UIChapter_Victory>& schema) {
    schema.Extends<ResultView>();
    schema.Required("continue", &UIChapter_Victory::m_Continue);
    schema.Operation("OnClick_Claim", &UIChapter_Victory::OnClick_Claim);
    schema.Operation("OnClick_Continue", &UIChapter_Victory::OnClick_Continue);
    schema.Operation("OnGameWinHandler", &UIChapter_Victory::OnGameWinHandler);
}

void UIChapter_Victory::OnInit() {
    ResultView::OnInit();
    m_Continue->SetActive(false);
}

void UIChapter_Victory::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    ResultView::OnShow(std::move(callBack), parameters);
    // Kept after the payment, so that a claim can pass the same list on to the offer.
    loots = Reward(Record().Id);
    MarkCleared(Record());
    StartRoutine(Celebrate());
}

Engine::Routine UIChapter_Victory::Celebrate() {
    co_await Engine::RealSeconds(RewardDelay);
    RevealReward();
    co_await Engine::RealSeconds(ContinueDelay);
    m_Continue->SetActive(true);
    // Comes last, 0.5 + 1.5 = 2 real seconds after opening, so that neither a review prompt nor an
    // advertisement covers the reveal.
    FollowUp();
}

void UIChapter_Victory::OnClick_Claim(bool isAds) {
    if (isAds) {
        OfferToDouble(loots);
    }
    OnClick_Continue();
}

void UIChapter_Victory::OnClick_Continue() {
    Engine::Scenes::Get().Load(Constant::SCENE_MAIN);
}

void UIChapter_Victory::OnGameWinHandler() {
    // The first chapter has the id 0 and ends without a review prompt or an interstitial.
    if (Record().Id <= 0) {
        return;
    }
    const RateSave& rate = GameData::S()->Rate;
    if (rate.Rated || rate.Later) {
        ShowInterstitial();
    } else {
        App::Rate()->OpenPromptReview(&OnReviewFinished);
    }
}
