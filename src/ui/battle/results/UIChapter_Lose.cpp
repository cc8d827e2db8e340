/*
 * Settles a lost battle and leads back into the game scene. Showing the view draws the progress,
 * pays the loot and resets the chapter's record, all before the first wait. A routine then reveals
 * the panel and the tap, while the follow-up is given at once.
 */
#include "ui/battle/results/UIChapter_Lose.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"

namespace {

/// Real seconds until the rewards show and a tap leads on.
constexpr float ContinueDelay = 2.0f;

/// The offer that the first defeat unlocks.
constexpr int HelpingHandOffer = 0;

} // namespace

void UIChapter_Lose::Describe(Engine::Schema<UIChapter_Lose>& schema) {
    schema.Extends<ResultView>();
    schema.Required("tmpWave", &UIChapter_Lose::m_TmpWave);
    schema.Required("textTapToContinue", &UIChapter_Lose::m_TextTapToContinue);
    schema.Required("tapToContinue", &UIChapter_Lose::m_TapToContinue);
    schema.Required("imgWave", &UIChapter_Lose::imgWave);
    schema.Required("txtWave", &UIChapter_Lose::txtWave);
    schema.Required("chapterMaxWave", &UIChapter_Lose::m_ChapterMaxWave);
    schema.Operation("OnClick_Continue", &UIChapter_Lose::OnClick_Continue);
    schema.Operation("OnGameLoseHandler", &UIChapter_Lose::OnGameLoseHandler);
}

void UIChapter_Lose::OnInit() {
    ResultView::OnInit();
    ShowContinue(false);
}

void UIChapter_Lose::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    ResultView::OnShow(std::move(callBack), parameters);
    // Comes before the reset, because it prints the record's `CurrentWave` as the battle left it.
    ShowProgress();
    Reward(Record().Id);
    Record().Reset();
    StartRoutine(Console());
    // Does not wait for `Console`, whereas the victory gives its turn only after its buttons are
    // there.
    FollowUp();
}

void UIChapter_Lose::ShowProgress() const {
    // The variable holds the index of the last wave: a value of 9 means 10 waves, and 4 cleared
    // fill the bar to 0.4. The added one also keeps the divisor above zero for a chapter of a
    // single wave.
    const int waves = m_ChapterMaxWave->Value() + 1;
    txtWave->SetFormat(Engine::Translate("General/You clear wave"), WavesCleared(), waves);
    imgWave->SetFillAmount(static_cast<float>(WavesCleared()) / static_cast<float>(waves));
    m_TmpWave->SetFormat("{0}\n{1}", Engine::Translate("General/Wave"), Record().CurrentWave + 1);
}

void UIChapter_Lose::ShowContinue(bool shown) const {
    m_TextTapToContinue->SetActive(shown);
    m_TapToContinue->SetActive(shown);
}

Engine::Routine UIChapter_Lose::Console() {
    co_await Engine::RealSeconds(ContinueDelay);
    ShowContinue(true);
    RevealReward();
    // A save without this offer is passed over, and the tap works all the same.
    if (OfferSave* offer = GameData::S()->Offers.GetOffer(HelpingHandOffer)) {
        offer->CheckUnLock();
    }
}

void UIChapter_Lose::OnClick_Continue() {
    // The record was reset when the view opened, so the scene does not take up the lost battle.
    Engine::Scenes::Get().Load(Constant::SCENE_GAME);
}

void UIChapter_Lose::OnGameLoseHandler() {
    App::Ad()->ShowInterstitialAd(nullptr, AdPlacement::LoseScreen);
}
