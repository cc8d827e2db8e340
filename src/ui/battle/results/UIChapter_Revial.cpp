/*
 * Offers a way back into a lost battle while the time scale is zero. Showing the view hides its
 * parts, readies the countdown and works out the wood; the events of the opening animation then
 * bring the parts in, except the decline text, which has a delay of its own. A finished
 * advertisement leads to `ReviceSucces`, a refusal or the end of the countdown to `Close`. Both
 * must pass `Conclude`, which lets the first outcome through and turns away the rest.
 */
#include "ui/battle/results/UIChapter_Revial.h"

#include "battle/ChapterMode.h"
#include "battle/TowerPrices.h"
#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/widgets/ProgressBarCDT.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/AdOffers.h"

namespace {

/// The events of this animation bring the parts in.
constexpr std::string_view Opening = "born";

constexpr int CountdownSeconds = 9;

/// Real seconds until the offer can be declined.
constexpr float DeclineDelay = 3.0f;

/// The bonus is the price of so many towers, and the fence gets this share of its health, unless the settings differ.
constexpr int DefaultTowers = 5;
constexpr float DefaultHealthShare = 1.0f;

} // namespace

void UIChapter_Revial::Describe(Engine::Schema<UIChapter_Revial>& schema) {
    schema.Extends<UIView>();
    schema.Required("graphic", &UIChapter_Revial::m_Graphic);
    schema.Required("txtYouDie", &UIChapter_Revial::txtYouDie);
    schema.Required("pgbCDT", &UIChapter_Revial::pgbCDT);
    schema.Required("getRevive", &UIChapter_Revial::getRevive);
    schema.Required("btnRevive", &UIChapter_Revial::btnRevive);
    schema.Required("txtNoThank", &UIChapter_Revial::txtNoThank);
    schema.Required("pbgWave", &UIChapter_Revial::pbgWave);
    schema.Required("imgWave", &UIChapter_Revial::imgWave);
    schema.Required("txtWave", &UIChapter_Revial::txtWave);
    schema.Required("txtWood", &UIChapter_Revial::txtWood);
    schema.Required("towerAvgCostBuy", &UIChapter_Revial::m_TowerAvgCostBuy);
    schema.Required("towerCostMultiplier", &UIChapter_Revial::m_TowerCostMultiplier);
    schema.Required("towerBuyCount", &UIChapter_Revial::m_TowerBuyCount);
    schema.Required("chapterMaxWave", &UIChapter_Revial::m_ChapterMaxWave);
    schema.Required("chapterCurWave", &UIChapter_Revial::m_ChapterCurWave);
    schema.Required("actorReference", &UIChapter_Revial::m_ActorReference);
    schema.Operation("Revice", &UIChapter_Revial::Revice);
    schema.Operation("Close", &UIChapter_Revial::Close);
}

void UIChapter_Revial::OnValidate() const {
    // Without this animation no part but the decline text would ever appear, so it is demanded at
    // validation.
    m_Graphic->GetRig().RequireAnimation(Opening);
}

// The offer

void UIChapter_Revial::OnInit() {
    m_Graphic->State().OnEvent().Add({this, &UIChapter_Revial::OnEventHandler});
}

void UIChapter_Revial::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    Engine::Time::SetScale(0.0f);
    HideParts();
    // Opens the latch of `Conclude` again. If the last outcome were still set, the offer could be
    // neither taken nor declined.
    status = Status::None;
    // Set while the bar is still hidden, so that the full count stands ready when "Circle_Exp"
    // switches it on. Its end calls `Close`, just as the player's refusal does.
    pgbCDT->Set(CountdownSeconds, CountdownSeconds, {this, &UIChapter_Revial::Close});
    ShowWave();
    OfferWood();
    StartRoutine(RevealDecline());
}

void UIChapter_Revial::HideParts() const {
    pgbCDT->GetObject().SetActive(false);
    for (const Engine::Ref<Engine::Object>& part : {txtYouDie, getRevive, btnRevive, txtNoThank, pbgWave}) {
        part->SetActive(false);
    }
}

void UIChapter_Revial::ShowWave() const {
    // Both variables count from zero: a current 4 and a maximum 9 read as 5 / 10 and fill half the
    // bar. The lost wave is counted here, while the defeat's bar counts only the waves cleared.
    const int wave = m_ChapterCurWave->Value() + 1;
    const int waves = m_ChapterMaxWave->Value() + 1;
    txtWave->SetFormat("{0} / {1} {2}", wave, waves, Engine::Translate("General/Wave"));
    imgWave->SetFillAmount(static_cast<float>(wave) / static_cast<float>(waves));
}

void UIChapter_Revial::OfferWood() {
    const int towers = Database::S()->General().Int(ConfigKey::TowerGainPerAdsRevival, DefaultTowers);
    // A setting of zero or less switches the bonus off. `wood` then keeps `NoBonus` as it is for
    // `CarryOver`, and only the label is held at zero or above.
    wood = towers > 0 ? FormulaHelper::GetWoodGainEndWave(m_TowerAvgCostBuy->Value(), m_TowerBuyCount->Value(),
                                                          m_TowerCostMultiplier->Value(), towers)
                      : BattleWood::NoBonus;
    txtWood->SetFormat("{0} {1}", Engine::Translate("General/get"), std::max(wood, 0));
}

Engine::Routine UIChapter_Revial::RevealDecline() {
    // Waits in real time, because `OnShow` has stopped the battle's clock and a scaled wait would
    // not end.
    co_await Engine::RealSeconds(DeclineDelay);
    txtNoThank->SetActive(true);
}

void UIChapter_Revial::OnEventHandler(const Engine::TrackEntry& entry, const Engine::RigEvent& event) {
    // Events of other animations are passed over, even if they bear one of the names below.
    if (entry.Name() != Opening) {
        return;
    }
    if (event.name == "Text_YouDie") {
        txtYouDie->SetActive(true);
    } else if (event.name == "Circle_Exp") {
        // The countdown runs from here.
        pgbCDT->GetObject().SetActive(true);
    } else if (event.name == "Rectangle_Wave") {
        pbgWave->SetActive(true);
    } else if (event.name == "Btl_Claim") {
        btnRevive->SetActive(true);
    } else if (event.name == "Text_Revive_HP") {
        getRevive->SetActive(true);
    }
}

// The outcome

void UIChapter_Revial::Revice() {
    // The count must stop before the advertisement starts. Otherwise it could run out meanwhile,
    // and `Close` would turn the revive into a defeat.
    pgbCDT->Pause();
    App::Ad()->ShowRewardedAd({this, &UIChapter_Revial::OnAdFinished}, AdPlacement::Revival);
}

void UIChapter_Revial::OnAdFinished(bool isComplete) {
    if (isComplete) {
        ReviceSucces();
    } else {
        AdOffers::ReportUnavailable();
        // The status is still `None` here, so the offer stands and the count goes on from where
        // `Revice` paused it.
        pgbCDT->Resume();
    }
}

void UIChapter_Revial::ReviceSucces() {
    // The advertisement answers later, and the offer may have been declined by then. In that case
    // no revive is spent and no scene is loaded.
    if (!Conclude(Status::Revice)) {
        return;
    }
    // Spent only past the latch, so that neither a refusal nor a failed advertisement uses it up.
    ChapterMode::SpendRevive();
    // All else that the next scene restores is as the last wave left it.
    ChapterSave* record = GameData::S()->ChapterBag.GetCurrentChapter();
    // If the fence or the record is missing, the saved health stays as it was and the revive goes
    // ahead.
    if (const Actor* fence = m_ActorReference->Value().Get(); fence && record) {
        const float share = Database::S()->General().Float(ConfigKey::HpGainAdsRevival, DefaultHealthShare);
        // The share is taken of the full health, not of what is left: a share of 0.5 and a maximum
        // of 200 save 100.
        record->Hp = Engine::Truncate(share * fence->Health().MaxHealth());
    }
    // Handed over before the load, since this view's `wood` ends with the scene.
    BattleWood::CarryOver(wood);
    Engine::Scenes::Get().Load(Constant::SCENE_GAME);
}

void UIChapter_Revial::Close() {
    // A tap that falls together with the end of the countdown would otherwise report the defeat
    // twice.
    if (Conclude(Status::Close)) {
        GameCore::Event().Fire(this, GameLoseEventArgs::Create());
    }
}

bool UIChapter_Revial::Conclude(Status outcome) {
    if (status != Status::None) {
        return false;
    }
    status = outcome;
    // Lifts the zero set by `OnShow`. It goes to 1 and not to the player's chosen speed, because
    // neither outcome resumes this battle.
    Engine::Time::SetScale(1.0f);
    HideParts();
    // The manager is not told, so its mask keeps the battle out of reach until the defeat or the next scene is there.
    GetObject().SetActive(false);
    return true;
}
