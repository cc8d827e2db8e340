#pragma once

#include "framework/events/BaseEventArgs.h"
#include "framework/types/TowerType.h"

class Tower;

// Buying towers and moving them about the grid.

/// The wood is paid. Delivered at once.
struct BuyTowerSuccessEventArgs : Core::BaseEventArgs<BuyTowerSuccessEventArgs> {};

struct BuyTowerNeedWoodEventArgs : Core::BaseEventArgs<BuyTowerNeedWoodEventArgs> {};

/// The bought tower goes to the queue.
struct BuyTowerNeedQueueEventArgs : Core::BaseEventArgs<BuyTowerNeedQueueEventArgs> {};

/// Both the field and the queue are full.
struct BuyTowerFulledEventArgs : Core::BaseEventArgs<BuyTowerFulledEventArgs> {};

/// The player has picked a tower up.
struct SelectedTowerEventArgs : Core::BaseEventArgs<SelectedTowerEventArgs> {
    Engine::Ref<::Tower> Tower;
};

/// The player has let it go.
struct DeselectedTowerEventArgs : Core::BaseEventArgs<DeselectedTowerEventArgs> {
    Engine::Ref<::Tower> Tower;
};

/// A move to a free cell, or a swap.
struct MoveTowerSuccessEventArgs : Core::BaseEventArgs<MoveTowerSuccessEventArgs> {};

/// The source is the cell of the dragged tower; the merged one is to be built on the target.
struct MergeTowerSuccessEventArgs : Core::BaseEventArgs<MergeTowerSuccessEventArgs> {
    ::TowerType TowerType = ::TowerType::None;
    /// The level of the merged tower.
    int TowerId = 0;
    int SourceNodeX = 0;
    int SourceNodeY = 0;
    int TargetNodeX = 0;
    int TargetNodeY = 0;
};

struct SellTowerSuccessEventArgs : Core::BaseEventArgs<SellTowerSuccessEventArgs> {
    ::TowerType TowerType = ::TowerType::None;
    /// Its level.
    int TowerId = 0;
    int NodeX = 0;
    int NodeY = 0;
};

struct GridNodeFilledEventArgs : Core::BaseEventArgs<GridNodeFilledEventArgs> {};

struct GridNodeAvailableEventArgs : Core::BaseEventArgs<GridNodeAvailableEventArgs> {};
