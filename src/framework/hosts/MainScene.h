#pragma once

#include "framework/hosts/BaseScene.h"

struct ChapterSave;

namespace Core {
struct UIExitEventArgs;
} // namespace Core

/// The host of the menu, with which the game begins. Its first start brings up the services, the tables and the save;
/// every start leads the player back into a battle, or to the menu and whatever news is waiting there.
class MainScene final : public BaseScene {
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

    const ChapterSave* m_ChapterUnlock = nullptr;

    /// Stays set for the rest of the scene.
    bool m_OfflineRewardExited = false;
};
