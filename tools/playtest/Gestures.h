#pragma once

#include "playtest/Driver.h"

class GridNodeBase;

namespace Playtest {

/// The window pixel at which a point of the world is seen.
Engine::Vec2 ToWindow(Engine::Vec2 world);

/// Carries the cell's tower to a point of the world, and runs the frame in which the battle answers the drop. An
/// `Error` when a finger cannot reach a tower there.
void DragTower(Driver& game, const GridNodeBase& cell, const std::function<Engine::Vec2()>& destination);

} // namespace Playtest
