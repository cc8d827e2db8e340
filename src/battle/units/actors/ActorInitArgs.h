#pragma once

#include "framework/types/TowerType.h"

#include <variant>

/// The cell that a unit comes from: its tower's, or an enemy's spawn cell.
struct UnitInitArgs {
    int NodeId = -1;
    int NodeX = -1;
    int NodeY = -1;
};

struct TowerInitArgs {
    TowerType Type = TowerType::None;
    /// The level, from 0.
    int Id = 0;
};

/// What `Actor::Init` hands on to the kind of actor at hand.
using ActorInitArgs = std::variant<std::monostate, UnitInitArgs, TowerInitArgs>;
