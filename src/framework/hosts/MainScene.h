#pragma once

#include "engine/core/Delegate.h"
#include "framework/hosts/BaseScene.h"

#include <deque>

struct ChapterSave;

namespace Core {
struct UIExitEventArgs;
} // namespace Core

/// The host of the menu, with which the game begins. Its first start brings up the services, the tables and the save;
/// every start leads the player back into a battle, or to the menu and whatever news is waiting there.
class MainScene final : public BaseScene {
public:
    /// For what opens by itself, such as an offer's first showing: it waits its turn until the news of the menu's start
    /// are read and no pop-up is open, and each waiting action takes one such turn. Outside the menu it runs at once.
    static void AfterNews(Engine::Delegate<void()> action);

private:
    void OnScenePreload() override;
    void OnModeStart() override;
    void OnModeUpdate() override;
    void OnModeDestroy() override;

    /// A step without which there is no game. If it fails, the application is aborted and this answers false.
    bool RunVitalStep(void (*step)());

    void Launch();
    bool IsBattleDue() const;
    void AnnounceNewDay();

    /// The news come one after the other: the offline reward, what it paid, a new unit, the daily reward.
    void OnUIExitHandler(const Core::UIExitEventArgs& args);
    void ShowUnlockOrDailyReward() const;
    void ShowDailyRewardIfDue() const;
    bool HasUnitUnlockable() const;

    /// Runs the next waiting action whenever the news are read and the screen is free.
    void TakeTurns();

    const ChapterSave* m_ChapterUnlock = nullptr;

    /// Stays set for the rest of the scene.
    bool m_OfflineRewardExited = false;

    /// Set once the routing has chosen its pop-up; from then on the news are read when no pop-up is open.
    bool m_HasLaunched = false;
    std::deque<Engine::Delegate<void()>> m_AfterNews;
};
