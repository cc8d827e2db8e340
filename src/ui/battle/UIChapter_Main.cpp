/*
 * Runs the battle's main screen by answering events. `OnStart` puts the controls into their
 * resting state, prepares the HUD parts and subscribes the handlers. From then on `m_WaveStarted`
 * decides whether the buy and start buttons may return: a press on start sets it, and the end of
 * any wave but the last clears it. The second half subscribes pop-ups to events through small
 * templates, with `m_HasWon` keeping the screens of defeat away after a victory.
 */
#include "ui/battle/UIChapter_Main.h"

#include "battle/tutorial/TutorialManager.h"
#include "framework/core/GameCore.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/ProgressEvents.h"
#include "framework/events/TowerEvents.h"
#include "player/save/GameData.h"
#include "ui/battle/BattleWood.h"
#include "ui/battle/hud/UIChapter_GetAidHud.h"
#include "ui/battle/hud/UIChapter_StartWaveHud.h"
#include "ui/battle/hud/UIChapter_TextStartWaveHud.h"
#include "ui/battle/hud/UIChapter_UltimateHud.h"
#include "ui/battle/popups/UIChapter_Ability.h"
#include "ui/battle/popups/UIChapter_Alert.h"
#include "ui/battle/popups/UIChapter_NewHero.h"
#include "ui/battle/popups/UIChapter_WaveClear.h"
#include "ui/battle/results/PauseViews.h"
#include "ui/battle/results/UIChapter_Lose.h"
#include "ui/battle/results/UIChapter_Revial.h"
#include "ui/battle/results/UIChapter_Victory.h"

namespace {

constexpr float NormalSpeed = 1.0f;
constexpr float DoubleSpeed = 2.0f;

/// Real seconds from a wave's end until the player can build again.
constexpr float PreparationDelay = 2.0f;

/// The first chapter is played at normal speed.
bool HasSpeedButton() {
    // Chapters count from 0, so chapter 0 has no button and chapter 1, which the player sees as 2,
    // is the earliest that has one.
    return GameData::S()->ChapterBag.CurrentChapter > 0;
}

/// The first tutorial needs every tower that it has had the player buy.
bool TutorialForbidsSelling() {
    // Holds up to and including the `StartWave` step; from the next step on, or in any other
    // tutorial, selling is allowed.
    const TutorialSave& progress = TutorialManager::Instance().Data();
    return progress.curTut == static_cast<int>(Constant::Tut::Tut1) &&
           progress.curStep <= static_cast<int>(Tut1Step::StartWave);
}

} // namespace

// Each key ties a name in the content to a field or a handler, so renaming one here means renaming
// it in the content too. The code uses the fields without null checks and relies on them being
// filled before `OnStart`.
void UIChapter_Main::Describe(Engine::Schema<UIChapter_Main>& schema) {
    schema.Extends<UIView>();
    schema.Required("sellObject", &UIChapter_Main::m_SellObject);
    schema.Required("buyObject", &UIChapter_Main::m_BuyObject);
    schema.Required("startWaveObject", &UIChapter_Main::m_StartWaveObject);
    schema.Required("startWaveOnObject", &UIChapter_Main::m_StartWaveOnObject);
    schema.Required("pauseObject", &UIChapter_Main::m_PauseObject);
    schema.Required("speedX1", &UIChapter_Main::m_SpeedX1);
    schema.Required("speedX2", &UIChapter_Main::m_SpeedX2);
    schema.Required("chapterTimeScale", &UIChapter_Main::m_ChapterTimeScale);
    schema.Required("textStartWaveHud", &UIChapter_Main::m_TextStartWaveHud);
    schema.Required("startWaveHud", &UIChapter_Main::m_StartWaveHud);
    schema.Required("ultimateHud", &UIChapter_Main::m_UltimateHud);
    schema.Required("getAidHud", &UIChapter_Main::m_GetAidHud);
    schema.Required("woodCollectPrefab", &UIChapter_Main::m_WoodCollectPrefab);
    schema.Operation("OnClick_Start", &UIChapter_Main::OnClick_Start);
    schema.Operation("OnClick_Pause", &UIChapter_Main::OnClick_Pause);
    schema.Operation("OnClick_SpeedX2", &UIChapter_Main::OnClick_SpeedX2);
}

// The start

void UIChapter_Main::OnStart() {
    ShowBuyAndStart(true);
    m_SellObject->SetActive(false);
    ShowSpeed(false, false);
    m_TextStartWaveHud->Init(*this);
    m_StartWaveHud->Init(*this);
    m_GetAidHud->Init(*this);
    m_UltimateHud->Init(*this);

    ListenForControls();
    ListenForPopups();
    GreetTutorial();
    // Does nothing unless a revive left a bonus in the preferences.
    BattleWood::PayCarriedOver(m_WoodCollectPrefab);
}

void UIChapter_Main::ListenForControls() {
    m_ChapterTimeScale->AddListener({this, &UIChapter_Main::OnTimeScaleChanged});
    Core::EventMgr& events = GameCore::Event();
    events.Subscribe(this, &UIChapter_Main::OnSelectedTower);
    events.Subscribe(this, &UIChapter_Main::OnDeselectedTower);
    events.Subscribe(this, &UIChapter_Main::OnStartSpawnWave);
    events.Subscribe(this, &UIChapter_Main::OnEndSpawnWave);
    events.Subscribe(this, &UIChapter_Main::OnShowUnlockLane);
    events.Subscribe(this, &UIChapter_Main::OnHideUnlockLane);
    events.Subscribe(this, &UIChapter_Main::OnShowAlert);
    events.Subscribe(this, &UIChapter_Main::OnHideAlert);
}

void UIChapter_Main::GreetTutorial() {
    TutorialManager& tutorial = TutorialManager::Instance();
    // The tutorial gets the screen before the event is fired, so that it has the controls at hand
    // when its first step begins.
    tutorial.SetUI(this);
    if (tutorial.ConditionStartTut1()) {
        GameCore::Event().Fire(this, TutorialStartTutEventArgs::Create(Constant::Tut::Tut1));
    }
}

// Buttons

void UIChapter_Main::OnClick_Start() {
    // Set before anything else, so that a tower let go from now on does not bring the two buttons
    // back.
    m_WaveStarted = true;
    ShowBuyAndStart(false);
    m_TextStartWaveHud->Show(*this);
    m_TextStartWaveHud->GetObject().SetActive(true);
    // Fired last, when the controls and the banner are already in their new state.
    GameCore::Event().Fire(this, StartWaveEventArgs::Create());
}

void UIChapter_Main::OnClick_Pause() {
    GameCore::Event().Fire(this, GamePauseEventArgs::Create());
}

void UIChapter_Main::OnClick_SpeedX2() {
    // Exact comparison works because both speeds are plain constants that a float holds exactly. A
    // press turns 1 into 2 and 2 into 1, and any other value falls back to 1. The buttons are
    // swapped by `OnTimeScaleChanged`, which listens to the variable.
    m_ChapterTimeScale->SetValue(m_ChapterTimeScale->Value() == NormalSpeed ? DoubleSpeed : NormalSpeed);
}

// Controls

void UIChapter_Main::OnSelectedTower(const SelectedTowerEventArgs&) {
    // Selling is offered during a wave as well; only the tutorial withholds it.
    m_SellObject->SetActive(!TutorialForbidsSelling());
    // During a wave the buy and start buttons are hidden anyway, so there is nothing to clear
    // away.
    if (!m_WaveStarted) {
        ShowBuyAndStart(false);
    }
}

void UIChapter_Main::OnDeselectedTower(const DeselectedTowerEventArgs&) {
    m_SellObject->SetActive(false);
    // Without this check, letting a tower go in the middle of a wave would offer the start button
    // again.
    if (!m_WaveStarted) {
        ShowBuyAndStart(true);
    }
}

void UIChapter_Main::OnStartSpawnWave(const StartSpawnWaveEventArgs&) {
    ShowSpeed(true, false);
    m_UltimateHud->Show(*this);
    m_UltimateHud->GetObject().SetActive(true);
}

void UIChapter_Main::OnEndSpawnWave(const EndSpawnWaveEventArgs& wave) {
    // After the final wave the flag stays true, so the buttons do not come back when a tower is
    // let go, and no preparation begins.
    if (!wave.FinalWave) {
        m_WaveStarted = false;
        ShowSpeed(false, false);
        // The routine is bound to the life of this component, so it does not wake up after the
        // scene has gone and touch its objects.
        StartRoutine(UntilDestroyed(), PrepareForNextWave());
    }
}

Engine::Routine UIChapter_Main::PrepareForNextWave() {
    // Counted in real time, so the wait lasts 2 seconds at double speed too.
    co_await Engine::RealSeconds(PreparationDelay);
    // Letting a tower go brings the start button back early, so the next wave may be running already.
    if (!m_WaveStarted) {
        m_StartWaveHud->Show(*this);
        ShowBuyAndStart(true);
        // The ultimate's HUD therefore stays up through the delay, and stays on without a break if
        // the next wave has already begun.
        m_UltimateHud->GetObject().SetActive(false);
    }
}

void UIChapter_Main::OnShowUnlockLane(const ShowUnlockLaneEventArgs&) {
    // The present state is saved instead of being assumed, because a selected tower may already
    // have hidden the buy and start buttons.
    oldActiveBuyBtn = m_BuyObject->IsActive();
    oldStartWaveObj = m_StartWaveObject->IsActive();
    oldPauseBtn = m_PauseObject->IsActive();
    ShowBuyAndStart(false);
    m_PauseObject->SetActive(false);
}

void UIChapter_Main::OnHideUnlockLane(const HideUnlockLaneEventArgs&) {
    // If a wave began in the meantime, the saved state is out of date and would put both buttons
    // back into a running wave. The pause button does not depend on the wave, so it is restored in
    // either case.
    if (!m_WaveStarted) {
        m_BuyObject->SetActive(oldActiveBuyBtn);
        m_StartWaveObject->SetActive(oldStartWaveObj);
    }
    m_PauseObject->SetActive(oldPauseBtn);
}

void UIChapter_Main::OnShowAlert(const ShowAlertEventArgs&) {
    // Saves which of the two buttons was up, if any, so that an alert between waves does not bring
    // one out when it ends. There is room for one saved state, so each alert has to be hidden
    // before the next is shown.
    oldActiveSpeedX1Btn = m_SpeedX1->IsActive();
    oldActiveSpeedX2Btn = m_SpeedX2->IsActive();
    ShowSpeed(false, false);
}

void UIChapter_Main::OnHideAlert(const HideAlertEventArgs&) {
    ShowSpeed(oldActiveSpeedX1Btn, oldActiveSpeedX2Btn);
}

void UIChapter_Main::OnTimeScaleChanged() {
    const float speed = m_ChapterTimeScale->Value();
    // The button on show stands for the present speed, not for the one a press would give. At a
    // value that is neither 1 nor 2, both are hidden.
    ShowSpeed(speed == NormalSpeed, speed == DoubleSpeed);
}

void UIChapter_Main::ShowBuyAndStart(bool shown) {
    m_BuyObject->SetActive(shown);
    m_StartWaveObject->SetActive(shown);
}

void UIChapter_Main::ShowSpeed(bool normal, bool doubled) {
    // Every change to the speed buttons in this class passes through here, which is what keeps
    // them hidden throughout the first chapter, whatever the callers ask for.
    m_SpeedX1->SetActive(normal && HasSpeedButton());
    m_SpeedX2->SetActive(doubled && HasSpeedButton());
}

// Pop-ups

template <class View, class Args>
void UIChapter_Main::OpenOn() {
    // The view's type is fixed at compile time and the event serves only as a signal; its
    // arguments are dropped.
    GameCore::Event().Subscribe<Args>({this, [this](const Args&) { OpenUI<View>(); }});
}

/// The pop-up gets a copy of the event as its one parameter.
template <class View, class Args>
void UIChapter_Main::OpenWith() {
    GameCore::Event().Subscribe<Args>({this, [this](const Args& args) { OpenUI<View>(nullptr, {args}); }});
}

/// The fence can fall in the very frame of the victory, which then stands.
template <class View, class Args>
void UIChapter_Main::OpenUnlessWon() {
    // The flag is read when the event arrives, not when the handler is subscribed, so a victory at
    // any time before it counts.
    const auto open = [this](const Args&) {
        if (!m_HasWon) {
            OpenUI<View>();
        }
    };
    GameCore::Event().Subscribe<Args>({this, open});
}

// Elite and boss events share one pop-up class, which tells them apart by the type of the event it
// is given. A new pop-up needs just one line here if one of the three templates suits it.
void UIChapter_Main::ListenForPopups() {
    OpenWith<UIChapter_Ability, ShowAbilityEventArgs>();
    OpenWith<UIChapter_WaveClear, GameClearWaveEventArgs>();
    OpenWith<UIChapter_Alert, AppearEliteEventArgs>();
    OpenWith<UIChapter_Alert, AppearBossEventArgs>();
    OpenWith<UIChapter_NewHero, AppearHeroEventArgs>();
    OpenOn<UIChapter_Pause, GamePauseEventArgs>();
    OpenOn<UIChapter_Quit, GameQuitEventArgs>();
    OpenOn<UIChapter_Replay, GameReplayEventArgs>();
    OpenUnlessWon<UIChapter_Revial, ShowRevialEventArgs>();
    OpenUnlessWon<UIChapter_Lose, GameLoseEventArgs>();
    GameCore::Event().Subscribe(this, &UIChapter_Main::OnGameWin);
}

void UIChapter_Main::OnGameWin(const GameWinEventArgs&) {
    // Set before the view opens, so that a defeat reported while it opens is already turned away.
    // Nothing in this class clears it again.
    m_HasWon = true;
    OpenUI<UIChapter_Victory>();
}
