/*
 * Turns positions in the world into window pixels and drags a tower between them through the
 * driver. The grip is first put through the pointer's own hit test.
 */
#include "playtest/Gestures.h"

#include "battle/grid/GridNode.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Playtest {

using Engine::Object;
using Engine::Vec2;

Vec2 ToWindow(Vec2 world) {
    return Engine::Screen::Get().ToWindow(Engine::Camera::MainView().WorldToScreen(world));
}

void DragTower(Driver& game, const GridNodeBase& cell, const std::function<Vec2()>& destination) {
    const Node& node = cell.Data();
    if (cell.Available()) {
        Engine::Fail("no tower stands on {} {}", node.X, node.Y);
    }
    const Vec2 grip = ToWindow(node.Position());
    const Object* touched = Engine::Pointer::Get().ObjectAt(Engine::Pointer::Locate(grip));
    if (!touched || !touched->IsInside(*cell.Tower())) {
        Engine::Fail("a finger cannot reach the tower on {} {}", node.X, node.Y);
    }
    // Handed over as a function, so each call converts the destination with the camera as it then
    // is.
    game.Drag(grip, [&] { return ToWindow(destination()); });
    game.Step();
}

} // namespace Playtest
