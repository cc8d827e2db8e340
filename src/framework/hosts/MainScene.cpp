/*
 * Brings up the encrypted store and the singletons, then routes the player to a due battle or into
 * the menu. A failed bring-up step aborts the application and disables this host. Launch shows the
 * first view, and from then on each exit event decides by the closed view's name what comes next.
 * Actions queued through AfterNews share that path: TakeTurns runs them in order, and only while
 * no pop-up is active.
 */
#include "framework/hosts/MainScene.h"

#include "data/Database.h"
#include "data/entities/SettingEntities.h"
#include "data/settings/ConfigKey.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/storage/EncryptedPreferences.h"
#include "engine/time/Time.h"
#include "engine/video/VideoDecoder.h"
#include "framework/events/ProgressEvents.h"
#include "framework/views/UILoading.h"
#include "meta/badges/NotifyMgr.h"
#include "meta/rewards/DailyRewardMgr.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "ui/menu/UIMain_TabView.h"

namespace {

// Counted in frames, so the interval follows the frame rate: 1.5 seconds at 60 frames per second,
// 0.75 at 120.
constexpr int FramesBetweenBadgeChecks = 90;

// The first three names are also compared with the object name of a closed view in
// OnUIExitHandler, so they must match it exactly or the chain of pop-ups stops there.
constexpr std::string_view OfflineRewardView = "UIMain_OfflineReward";
constexpr std::string_view ReceivedRewardView = "UIReward_Receive";
constexpr std::string_view UnlockView = "UIMain_Unlock";
constexpr std::string_view DailyRewardView = "UIMain_DailyReward";

const std::string& RequireSetting(std::string_view key) {
    const DB_General* row = DB_General::FindSetting(key);
    if (!row) {
        Engine::Fail(R"(tables/General.json has no row "{}")", key);
    }
    return row->Value();
}

void OpenEncryptedStore() {
    const std::string& password = RequireSetting(ConfigKey::PasswordKey);
    const std::string& salt = RequireSetting(ConfigKey::SaltKey);
    Engine::EncryptedPreferences::Get().Open(password, salt);
}

/// The menu's screens and pop-ups, read ahead so that the first showing of each does not stall its frame.
constexpr std::string_view Screens[] = {
    "UIMain_Chest",       "UIMain_DailyReward", "UIMain_DailyRewardX2", "UIMain_Language", "UIMain_Manage",
    "UIMain_Mission",     "UIMain_Offer",       "UIMain_OfflineReward", "UIMain_Setting",  "UIMain_Shop",
    "UIMain_StaminaShop", "UIMain_Unlock",      "UIReward_Receive",     "UIToast_Message",
};

void StartSingletons() {
    // An exception from one Init skips those after it, and RunVitalStep then ends the start.
    App::S()->Init();
    Database::S()->Init();
    GameData::S()->Init();
}

} // namespace

void MainScene::OnScenePreload() {
    Engine::Screen& screen = Engine::Screen::Get();
    screen.SetSleepTimeout(Engine::Screen::NeverSleep);
    screen.SetTargetFrameRate(screen.RefreshRate());
    RunVitalStep(OpenEncryptedStore);
}

void MainScene::OnModeStart() {
    if (!RunVitalStep(StartSingletons)) {
        return;
    }
    BaseScene::OnModeStart();
    // Behind the load that follows a battle, the films' plugin starts loading beside the game and the screens are read.
    // The start leaves each to its first use, so as to stay quick and small: the plugin alone takes 23 MiB, which would
    // stay through the next battle.
    if (Engine::Time::Frame() > 1) {
        Engine::VideoDecoder::Prepare();
        UI().Preload(Screens);
    }
    // Must be set before Launch, which can reach HasUnitUnlockable and read it.
    m_ChapterUnlock = GameData().ChapterBag.GetLastChapterUnlocked();
    Launch();
    // Set only after Launch, so that an action queued while the first view is being chosen waits;
    // the TakeTurns below picks it up if no pop-up came.
    m_HasLaunched = true;
    TakeTurns();
    Event().Subscribe(this, &MainScene::OnUIExitHandler);
    AnnounceNewDay();
}

void MainScene::OnModeUpdate() {
    BaseScene::OnModeUpdate();
    if (Engine::Time::Frame() % FramesBetweenBadgeChecks == 0) {
        Notify().ValidateAllNotifies(*this);
    }
}

void MainScene::OnModeDestroy() {
    BaseScene::OnModeDestroy();
    Event().Unsubscribe(this, &MainScene::OnUIExitHandler);
}

bool MainScene::RunVitalStep(void (*step)()) {
    // Catches only what derives from std::exception; anything else passes through to the caller.
    try {
        step();
        return true;
    } catch (const std::exception& exception) {
        Engine::Application::Get().Abort(fmt::format("the game cannot start: {}", exception.what()));
        // This frame still runs to its end, and the host must have no part in it.
        SetEnabled(false);
        return false;
    }
}

// Routing

void MainScene::Launch() {
    // A due battle comes before everything else: neither the menu nor a pop-up is shown, and the
    // offline reward is not marked as opened.
    if (IsBattleDue()) {
        UI().Show<Core::UILoading>(nullptr, {Constant::SCENE_GAME});
        return;
    }
    if (auto* tabs = UI().Show<UIMain_TabView>()) {
        tabs->ChangeStatus(TabViewStatus::Battle);
    }
    ::GameData& player = GameData();
    if (player.OfflineReward.HasClaimableReward() && !player.OfflineRewardOpened) {
        // While this stays set, a later start passes over the offline reward, even an unclaimed
        // one, and goes on to the unlock or the daily reward.
        player.OfflineRewardOpened = true;
        UI().Show(OfflineRewardView);
    } else {
        ShowUnlockOrDailyReward();
    }
}

bool MainScene::IsBattleDue() const {
    const ChapterSave* chapter = GameData().ChapterBag.GetCurrentChapter();
    // An uncleared chapter at wave 3 leads back into battle; at wave 0 it does not. An unfinished
    // first tutorial does so even without a chapter.
    const bool isUnfinished = chapter && chapter->Status != ChapterStatus::Cleared && chapter->CurrentWave > 0;
    return isUnfinished || !GameData().Tutorial.IsComplete(Constant::Tut::Tut1);
}

void MainScene::AnnounceNewDay() {
    SettingSave& setting = GameData().Setting;
    if (setting.IsOpenNewDay()) {
        Event().Fire(this, OpenNewDayEventArgs::Create());
        setting.SetTimeOpenGame();
    }
}

void MainScene::OnUIExitHandler(const Core::UIExitEventArgs& args) {
    const std::string& name = args.UIView->GetObject().Name();
    if (name == OfflineRewardView) {
        // Closing the offline reward opens nothing by itself. The chain goes on when the received
        // reward's view closes after it.
        m_OfflineRewardExited = true;
    } else if (name == UnlockView) {
        ShowDailyRewardIfDue();
    } else if (name == ReceivedRewardView && m_OfflineRewardExited) {
        ShowUnlockOrDailyReward();
    }
    // Comes last because a branch above may just have opened the next pop-up, for which the queue
    // has to wait.
    TakeTurns();
}

void MainScene::ShowUnlockOrDailyReward() const {
    if (HasUnitUnlockable()) {
        UI().Show(UnlockView);
    } else {
        ShowDailyRewardIfDue();
    }
}

void MainScene::ShowDailyRewardIfDue() const {
    if (DailyRewardMgr() && DailyRewardMgr()->HasClaimableRewards()) {
        UI().Show(DailyRewardView);
    }
}

void MainScene::AfterNews(Engine::Delegate<void()> action) {
    auto* menu = dynamic_cast<MainScene*>(S().Get());
    if (!menu) {
        action();
        return;
    }
    menu->m_AfterNews.push_back(std::move(action));
    // Runs the action before returning if the menu has launched, no pop-up is open and nothing
    // queued earlier gets in its way.
    menu->TakeTurns();
}

void MainScene::TakeTurns() {
    // The conditions are tested again after each action, since it may have opened a pop-up that
    // the next one must wait for.
    while (m_HasLaunched && !m_AfterNews.empty() && UI().ActivePopupView().empty()) {
        // Taken off the queue before it is called: an action may itself call AfterNews and so
        // re-enter this loop, which would otherwise run it a second time.
        const Engine::Delegate<void()> action = std::move(m_AfterNews.front());
        m_AfterNews.pop_front();
        action();
    }
}

bool MainScene::HasUnitUnlockable() const {
    // The status is read through the pointer at each call, so a change since the start of the
    // scene counts.
    return m_ChapterUnlock && m_ChapterUnlock->Id != 0 && m_ChapterUnlock->Status == ChapterStatus::Open &&
           !GameData().Unlock.IsComplete(m_ChapterUnlock->Id);
}
