/*
 * Shows what a cleared wave earned, and pays the wood when the player leaves. OnShow freezes the
 * battle and opens the plain panel; the end of its animation adds the experience, and the change
 * of that value fills the bar and raises levels. Only when this has settled is the player invited
 * to go on. After a level-up the plain wood is paid and the level-up announced; otherwise a second
 * panel offers more wood for an advertisement.
 */
#include "ui/battle/popups/UIChapter_WaveClear.h"

#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/EventMgr.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/AdOffers.h"
#include "ui/battle/BattleWood.h"

namespace {

constexpr float DefaultWoodMultiplier = 2.0f;
constexpr float ContinueDelay = 1.5f;
constexpr float DeclineDelay = 2.0f;

} // namespace

void UIChapter_WaveClear::Describe(Engine::Schema<UIChapter_WaveClear>& schema) {
    schema.Extends<UIView>();
    schema.Required("txtTitle", &UIChapter_WaveClear::m_TxtTitle);
    schema.Required("txtReward", &UIChapter_WaveClear::m_TxtReward);
    schema.Required("txtSpecialReward", &UIChapter_WaveClear::m_TxtSpecialReward);
    schema.Required("txtBonusX3", &UIChapter_WaveClear::m_TxtBonusX3);
    schema.Required("btnClaim", &UIChapter_WaveClear::m_BtnClaim);
    schema.Required("btnNoThanks", &UIChapter_WaveClear::m_BtnNoThanks);
    schema.Required("txtTapToContinue", &UIChapter_WaveClear::m_TxtTapToContinue);
    schema.Required("graphicRewardX1", &UIChapter_WaveClear::m_GraphicRewardX1);
    schema.Required("graphicRewardX3", &UIChapter_WaveClear::m_GraphicRewardX3);
    schema.Required("graphicLvlUp", &UIChapter_WaveClear::m_GraphicLvlUp);
    schema.Required("tmpReward", &UIChapter_WaveClear::m_TmpReward);
    schema.Required("tmpRewardX1", &UIChapter_WaveClear::m_TmpRewardX1);
    schema.Required("tmpRewardX3", &UIChapter_WaveClear::m_TmpRewardX3);
    schema.Required("tmpMulRewardX3", &UIChapter_WaveClear::m_TmpMulRewardX3);
    schema.Required("tmpLevel", &UIChapter_WaveClear::m_TmpLevel);
    schema.Required("tmpClaimBtn", &UIChapter_WaveClear::m_TmpClaimBtn);
    schema.Required("levelBar", &UIChapter_WaveClear::m_LevelBar);
    schema.Required("chapterLevel", &UIChapter_WaveClear::m_ChapterLevel);
    schema.Required("chapterExp", &UIChapter_WaveClear::m_ChapterExp);
    schema.Required("rewardX1", &UIChapter_WaveClear::m_RewardX1);
    schema.Required("rewardX3", &UIChapter_WaveClear::m_RewardX3);
    schema.Required("tapToContinue", &UIChapter_WaveClear::m_TapToContinue);
    schema.Required("woodCollectPrefab", &UIChapter_WaveClear::m_WoodCollectPrefab);
    schema.Operation("OnClick_Close", &UIChapter_WaveClear::OnClick_Close);
    schema.Operation("OnClick_Claim", &UIChapter_WaveClear::OnClick_Claim);
    schema.Operation("OnClick_NoThanks", &UIChapter_WaveClear::OnClick_NoThanks);
}

void UIChapter_WaveClear::OnInit() {
    m_GraphicRewardX1->State().OnEvent().Add({this, &UIChapter_WaveClear::OnEventReward1});
    m_GraphicRewardX3->State().OnEvent().Add({this, &UIChapter_WaveClear::OnEventReward3});
    for (const auto& graphic : {m_GraphicRewardX1, m_GraphicRewardX3}) {
        graphic->State().OnComplete().Add({this, &UIChapter_WaveClear::AddExp});
    }
    m_LevelBar->SetMaximum(Constant::EXP_PER_LEVEL);
    m_LevelBar->SetValue(static_cast<float>(m_ChapterExp->Value()));
}

// The listeners are told at once, so the bar and the level text match the stored values even if
// these changed while the view was disabled. OnDisable must remove the same pairs, or a later
// enable would register them twice.
void UIChapter_WaveClear::OnEnable() {
    m_ChapterExp->AddListener({this, &UIChapter_WaveClear::UpdateExp});
    m_ChapterLevel->AddListener({this, &UIChapter_WaveClear::UpdateLevel});
    m_ChapterExp->Notify();
    m_ChapterLevel->Notify();
}

void UIChapter_WaveClear::OnDisable() {
    m_ChapterExp->RemoveListener({this, &UIChapter_WaveClear::UpdateExp});
    m_ChapterLevel->RemoveListener({this, &UIChapter_WaveClear::UpdateLevel});
}

void UIChapter_WaveClear::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    Reset();
    const auto& wave = parameters.Get<GameClearWaveEventArgs>(0);
    m_HasLevelUp = false;
    m_WoodGain = wave.WoodGain;
    m_ExpGain = wave.ExpGain;
    m_WoodGainMul = Database::S()->General().Float(ConfigKey::SilverGainPerAdsClearWave, DefaultWoodMultiplier);
    // The order matters: Reset has to come before this, as it hides the panel that the routine
    // opens, and the gain must be in place before the routine asks whether the experience has
    // settled. A wave without experience leaves m_ExpGain empty, so there is then only the bar to
    // wait for.
    StartRoutine(ShowPlainReward());
    Engine::Time::SetScale(0.0f);
}

// The two panels

void UIChapter_WaveClear::Reset() {
    for (const auto& part : {m_TxtTitle, m_RewardX1, m_RewardX3, m_TxtReward, m_TxtSpecialReward, m_TxtBonusX3,
                             m_TapToContinue, m_TxtTapToContinue, m_BtnClaim, m_BtnNoThanks}) {
        part->SetActive(false);
    }
    for (const auto& amount : {m_TmpReward, m_TmpRewardX1, m_TmpRewardX3}) {
        amount->GetObject().SetActive(false);
    }
    m_GraphicLvlUp->GetObject().SetActive(false);
    // The template starts each of them anew when it is next enabled.
    for (const auto& graphic : {m_GraphicRewardX1, m_GraphicRewardX3, m_GraphicLvlUp}) {
        graphic->State().Clear();
    }
}

Engine::Routine UIChapter_WaveClear::ShowPlainReward() {
    m_TmpReward->SetText(Engine::ToText(m_WoodGain));
    m_RewardX1->SetActive(true);
    // The delay has to use real time: OnShow sets the time scale to 0, and a scaled wait would
    // never end.
    co_await Engine::RealSeconds(ContinueDelay);
    // An earlier tap would lose the experience, or the ability that it earns.
    co_await Engine::Until([this] { return IsExpSettled(); });
    m_TapToContinue->SetActive(true);
    m_TxtTapToContinue->SetActive(true);
}

Engine::Routine UIChapter_WaveClear::ShowMultipliedOffer() {
    m_TmpRewardX1->SetText(Engine::ToText(m_WoodGain));
    m_TmpRewardX3->SetText(Engine::ToText(MultipliedWood()));
    m_TmpMulRewardX3->SetText(Engine::Format("x{0}", m_WoodGainMul));
    m_TmpClaimBtn->SetText(Engine::Format("{0} x{1}", Engine::Translate("General/Claim"), m_WoodGainMul));
    m_RewardX1->SetActive(false);
    m_RewardX3->SetActive(true);
    m_TapToContinue->SetActive(false);
    // The way to decline appears two real seconds after the panel, while the claim button waits
    // for the animation's "Btl_Claim" event.
    co_await Engine::RealSeconds(DeclineDelay);
    m_BtnNoThanks->SetActive(true);
}

void UIChapter_WaveClear::OnEventReward1(const Engine::TrackEntry&, const Engine::RigEvent& event) {
    if (event.name == "Text_WaveClear") {
        m_TxtTitle->SetActive(true);
    } else if (event.name == "Text_Reward") {
        m_TxtReward->SetActive(true);
    } else if (event.name == "Text_Item") {
        m_TmpReward->GetObject().SetActive(true);
    }
}

void UIChapter_WaveClear::OnEventReward3(const Engine::TrackEntry&, const Engine::RigEvent& event) {
    if (event.name == "Text_WaveClear") {
        m_TxtTitle->SetActive(true);
    } else if (event.name == "Text_Special") {
        m_TxtSpecialReward->SetActive(true);
    } else if (event.name == "Text_Item") {
        m_TmpRewardX1->GetObject().SetActive(true);
        m_TmpRewardX3->GetObject().SetActive(true);
    } else if (event.name == "Text_Item_x3") {
        m_TxtBonusX3->SetActive(true);
    } else if (event.name == "Btl_Claim") {
        m_BtnClaim->SetActive(true);
    }
}

// Experience

void UIChapter_WaveClear::AddExp(const Engine::TrackEntry& entry) {
    // Both panels' animations report here, but the exchange empties m_ExpGain, so the gain is
    // added once. With 30 stored and a gain of 20 the value becomes 50, and a later completion
    // adds nothing.
    if (entry.Name() == "born_Up_Lv" && m_ExpGain) {
        m_ChapterExp->SetValue(m_ChapterExp->Value() + *std::exchange(m_ExpGain, std::nullopt));
    }
}

void UIChapter_WaveClear::UpdateExp() {
    const auto exp = static_cast<float>(m_ChapterExp->Value());
    // The bar animates only upwards. When a level has been taken off, the value is lower and the
    // bar drops to it at once.
    if (m_LevelBar->Value() < exp) {
        m_LevelBar->AnimateTo(exp);
    } else {
        m_LevelBar->SetValue(exp);
    }
    // The old check is stopped first, so that two of them cannot each take off a level for the
    // same experience.
    m_LevelUp.Stop();
    m_LevelUp = StartRoutine(LevelUpWhenFull());
}

void UIChapter_WaveClear::UpdateLevel() {
    // Levels are stored from 0 and shown from 1.
    m_TmpLevel->SetText(Engine::ToText(m_ChapterLevel->Value() + 1));
}

// Waits for the bar to come to rest before a level is taken off, so the player sees it fill. If a
// level took 100, a stored 230 would become 130 and then 30, raising two levels, and the last
// check would find too little and end.
Engine::Routine UIChapter_WaveClear::LevelUpWhenFull() {
    co_await Engine::Until([this] { return !m_LevelBar->IsAnimating(); });
    if (m_ChapterExp->Value() >= Constant::EXP_PER_LEVEL) {
        // This runs `UpdateExp` again, so a large gain raises one level after another.
        m_ChapterExp->SetValue(m_ChapterExp->Value() - Constant::EXP_PER_LEVEL);
        m_ChapterLevel->SetValue(m_ChapterLevel->Value() + 1);
        m_HasLevelUp = true;
        m_GraphicLvlUp->GetObject().SetActive(true);
    }
}

// Covers two stretches: the gain is pending until the panel's animation completes, and from then
// on the routine runs while the bar moves. UpdateExp starts that routine as soon as AddExp raises
// the value, so no gap opens between the two.
bool UIChapter_WaveClear::IsExpSettled() const {
    return !m_ExpGain && !m_LevelUp.IsRunning();
}

// The ways out

void UIChapter_WaveClear::OnClick_Close() {
    if (m_HasLevelUp) {
        // The lanes wait for the ability's pick.
        CloseAndPay(m_WoodGain);
        // Fired after CloseAndPay, which sets the time scale to 1: a listener that freezes the
        // battle, as UIChapter_Ability does when shown, would otherwise have its freeze undone.
        GameCore::Event().Fire(this, ChapterLevelUpEventArgs::Create());
    } else {
        StartRoutine(ShowMultipliedOffer());
    }
}

void UIChapter_WaveClear::OnClick_Claim() {
    App::Ad()->ShowRewardedAd({this, &UIChapter_WaveClear::OnClaimAdFinished}, AdPlacement::CollectWoodEndWaveX2);
}

void UIChapter_WaveClear::OnClaimAdFinished(bool isComplete) {
    if (isComplete) {
        CloseAndPay(Engine::RoundToInt(MultipliedWood()));
    } else {
        AdOffers::ReportUnavailable();
    }
    CheckLanes();
}

// Declining pays the plain gain. The pass is noted here and not on the level-up route, where no
// advertisement is offered.
void UIChapter_WaveClear::OnClick_NoThanks() {
    CloseAndPay(m_WoodGain);
    CheckLanes();
    AdOffers::NotePassedOver();
}

// Each way out runs through here, so the freeze made by OnShow is lifted whichever button ends the
// view.
void UIChapter_WaveClear::CloseAndPay(int woodAmount) {
    Engine::Time::SetScale(1.0f);
    CloseUI();
    CreateWoodCollectCurrency(woodAmount);
}

void UIChapter_WaveClear::CreateWoodCollectCurrency(int woodAmount) const {
    BattleWood::Send(woodAmount, m_WoodCollectPrefab);
}

// Separate from CloseAndPay, because the level-up route pays without it.
void UIChapter_WaveClear::CheckLanes() {
    GameCore::Event().Fire(this, CheckUnlockChapterEventArgs::Create(true));
}
