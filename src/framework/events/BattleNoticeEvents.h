#pragma once

#include "engine/core/Delegate.h"
#include "framework/events/BaseEventArgs.h"

#include <string>
#include <vector>

struct AffixData;
struct AnimSoundData;

// What interrupts a battle: abilities, alerts and opening lanes.

/// Abilities to choose from.
struct ShowAbilityEventArgs : Core::BaseEventArgs<ShowAbilityEventArgs> {
    std::vector<const ::AffixData*> AffixData;
    /// Draws again. Empty for an offer that was itself drawn again.
    Engine::Action OnSwitchCallback;
    /// True for the offer at the chapter's start.
    bool Startup = false;
};

/// Once for each ability picked.
struct CollectAffixSuccessEventArgs : Core::BaseEventArgs<CollectAffixSuccessEventArgs> {
    const ::AffixData* AffixData = nullptr;
    /// 1, or 3 for the special offer.
    int StackNumber = 0;
};

struct AppearBossEventArgs : Core::BaseEventArgs<AppearBossEventArgs> {
    /// The enemy id of the wave's first boss.
    std::string id;
};

/// A wave holds elites and no boss.
struct AppearEliteEventArgs : Core::BaseEventArgs<AppearEliteEventArgs> {};

/// The wave's last boss has died.
struct ClearBossEventArgs : Core::BaseEventArgs<ClearBossEventArgs> {
    const AnimSoundData* animSound = nullptr;
};

struct AppearHeroEventArgs : Core::BaseEventArgs<AppearHeroEventArgs> {
    std::string id;
};

struct HideNewHeroEventArgs : Core::BaseEventArgs<HideNewHeroEventArgs> {};

struct ShowAlertEventArgs : Core::BaseEventArgs<ShowAlertEventArgs> {};

struct HideAlertEventArgs : Core::BaseEventArgs<HideAlertEventArgs> {};

/// A lane's unlock animation begins.
struct ShowUnlockLaneEventArgs : Core::BaseEventArgs<ShowUnlockLaneEventArgs> {};

struct HideUnlockLaneEventArgs : Core::BaseEventArgs<HideUnlockLaneEventArgs> {};
