/*
 * Moves and sells towers by dragging them from a grid cell to another cell or to the sell zone.
 * Both commands look up the source cell first and then hand DragTower a function that yields the
 * target, not a fixed point.
 */
#include "battle/grid/Grid2D.h"
#include "battle/shared/ActorVariable.h"
#include "battle/towers/Tower.h"
#include "engine/input/DragAndDrop.h"
#include "engine/scene/World.h"
#include "engine/ui/Widget.h"
#include "playtest/Commands.h"
#include "playtest/Gestures.h"

namespace Playtest {
namespace {

using Engine::Object;
using Engine::Vec2;

/// By the column and the row that stand at that place of the line.
const GridNodeBase& CellAt(const Words& words, std::size_t index) {
    // The map is reached through a shared variable asset, and an empty value there is taken to
    // mean that no battle is running.
    const Engine::Ref<Actor>& map = Engine::Assets::Get().Load<ActorVariable>("MapReference").Value();
    if (!map) {
        Engine::Fail("there is no battle");
    }
    const std::int64_t column = words.Count(index);
    const std::int64_t row = words.Count(index + 1);
    const auto& grid = map->RequireComponent<Grid2D>();
    // Tested on the 64-bit numbers before the casts below, so that a huge column is refused and
    // not cut down to some valid int. On a grid 5 wide, column 4 is the last.
    const bool isInside = column < grid.Width() && row < grid.Height();
    const GridNodeBase* cell = isInside ? grid.GetNode(static_cast<int>(column), static_cast<int>(row)) : nullptr;
    // Covers both a place beyond the grid and one within it for which the grid returns no node.
    if (!cell) {
        Engine::Fail("the grid has no cell {} {}", column, row);
    }
    return *cell;
}

void Move(const Request& request) {
    const GridNodeBase& source = CellAt(request.arguments, 0);
    // Copied before the drag, so the function gives the same point however often it is called.
    const Vec2 target = CellAt(request.arguments, 2).Data().Position();
    DragTower(request.game, source, [target] { return target; });
}

/// It is as a rule hidden until a tower is picked up.
const Object& SellZone() {
    // Goes through every root's children and takes the first drop target whose object has the
    // right name.
    for (const Object* root : Engine::World::Get().Roots()) {
        for (const auto* target : root->GetComponentsInChildren<Engine::DropTarget>(Engine::Search::All)) {
            if (target->GetObject().Name() == Tower::SellZoneName) {
                return target->GetObject();
            }
        }
    }
    Engine::Fail("there is no sell zone");
}

// A widget is aimed at by the middle of its rectangle, which need not be the object's position. An
// object without a widget has only its position to go by.
Vec2 CenterOf(const Object& object) {
    const auto* widget = object.GetComponent<Engine::Widget>();
    return widget ? widget->WorldRect().Center() : object.Position();
}

void Sell(const Request& request) {
    const GridNodeBase& source = CellAt(request.arguments, 0);
    // The zone is looked up once, but its centre is worked out anew whenever the function is
    // called, so a zone that moves after the tower is picked up is followed.
    const Engine::Ref<const Object> zone = SellZone();
    DragTower(request.game, source, [zone] { return CenterOf(*zone); });
}

} // namespace

CommandTable TowerCommands() {
    return {
        {"move COLUMN ROW COLUMN ROW", Move},
        {"sell COLUMN ROW", Sell},
    };
}

} // namespace Playtest
