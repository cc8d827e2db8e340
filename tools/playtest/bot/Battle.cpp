/*
 * Answers the bot's questions from the current scene, which it looks up anew at each call, so no
 * pointer to a battle is kept between frames. The other readers reach the scene through `Mode`,
 * which checks `IsOn` first.
 */
#include "playtest/bot/Battle.h"

#include "battle/ChapterMode.h"
#include "battle/grid/Grid2D.h"
#include "battle/shared/ActorSets.h"
#include "battle/units/actors/Actor.h"

#include <algorithm>

namespace Playtest::Battle {
namespace {

// Null when the current scene is not a chapter, or when there is none.
const ChapterMode* FindMode() {
    return dynamic_cast<const ChapterMode*>(BaseScene::S().Get());
}

const ChapterMode& Mode() {
    if (!IsOn()) {
        Engine::Fail("the battle is gone");
    }
    return *FindMode();
}

} // namespace

// The scene alone is not enough: until its map reference is filled, the battle does not count as
// on.
bool IsOn() {
    return FindMode() && FindMode()->MapReference->Value();
}

int Wave() {
    return Mode().CurrentWave->Value();
}

bool IsFast() {
    return Mode().TimeScale->Value() > 1.0f;
}

float Wood() {
    return Mode().Wood->Value();
}

bool CanBuy() {
    const float price = Engine::Assets::Get().Load<Engine::Variable<float>>("BuyCost").Value();
    return Wood() >= price && Mode().Grid2D().GetAllyAvailableNode();
}

// Cells that already hold a tower are kept, so the list can serve for both ends of a drag.
std::vector<const GridNodeBase*> OpenCells() {
    const Grid2D& grid = Mode().Grid2D();
    std::vector<const GridNodeBase*> cells;
    for (int row = 0; row < grid.Height(); ++row) {
        // Nearest to the fence first, from where soldiers reach the fight soonest.
        for (int column = grid.Width() - 1; column >= 0; --column) {
            const GridNodeBase* cell = grid.GetNode(column, row);
            if (cell && cell->Type() == NodeType::Ally && cell->Data().Unlockable) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// Distances run along x from the fence: an enemy at 5 with the fence at 2 is 3 away, and one
// beyond the fence counts as negative. With no living enemy the nearest stays infinite, which is
// below no limit.
Threat MeasureThreat() {
    const float fence = Mode().FenceReference->Value()->Position().x;
    Threat threat;
    for (const Engine::Ref<Actor>& enemy : Engine::Assets::Get().Load<ActorSet>("ActiveEnemies").Actors()) {
        if (enemy && !enemy->IsDead()) {
            ++threat.enemies;
            threat.health += enemy->Health().CurrentHealth();
            threat.nearest = std::min(threat.nearest, enemy->Position().x - fence);
        }
    }
    return threat;
}

} // namespace Playtest::Battle
