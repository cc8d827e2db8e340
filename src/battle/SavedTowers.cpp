/*
 * Turns the towers standing on the grid into plain save records and builds towers again from such
 * records. Capture keeps only a tower's id, type and cell coordinates; Restore looks each cell up
 * and has the factory make a new tower for it. Restore runs in two passes, so towers whose own
 * cell is free get it before displaced ones are given leftovers. The grid must be generated and
 * its open cells decided beforehand, since both of its lookups depend on that.
 */
#include "battle/SavedTowers.h"

#include "battle/grid/Grid2D.h"
#include "battle/grid/GridNode.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/towers/Tower.h"
#include "battle/units/factory/ActorFactory.h"
#include "data/Database.h"
#include "engine/core/Quote.h"
#include "player/records/progress/ChapterBagSave.h"

namespace {

std::string KeyOf(const TowerSave& tower) {
    return UnitKey(static_cast<int>(tower.Type), tower.Id);
}

// The factory gets the cell to create the tower for, and the cell then gets the tower's object, so
// both sides are linked.
void Build(const TowerSave& tower, GridNodeBase& cell, ActorFactory& factory) {
    cell.SetTower(&factory.CreateTowerById(cell, static_cast<int>(tower.Type), tower.Id).GetObject());
}

} // namespace

std::vector<TowerSave> SavedTowers::Capture(const SOStorageTower& towers) {
    std::vector<TowerSave> saved;
    for (const Engine::Ref<Tower>& tower : towers) {
        // A sold tower has no cell, and is on the field until the sell zone takes it away.
        if (const Engine::Ref<GridNodeBase>& cell = tower->Constrain().GridNode()) {
            const Node& node = cell->Data();
            saved.push_back({.Id = tower->Id(), .Type = tower->Type(), .NodeX = node.X, .NodeY = node.Y});
        }
    }
    return saved;
}

void SavedTowers::Restore(std::span<const TowerSave> towers, const Grid2D& grid, ActorFactory& factory) {
    // These wait until the others stand, so that they do not take another's cell in turn.
    std::vector<TowerSave> displaced;
    for (const TowerSave& tower : towers) {
        GridNodeBase* cell = grid.GetNode(tower.NodeX, tower.NodeY);
        if (!cell) {
            continue;
        }
        // The row is checked before the cell, so an unknown tower never joins the displaced ones
        // and cannot use up a free cell.
        if (!Database::S()->Tower().GetData(KeyOf(tower))) {
            Engine::Log::Error("the saved tower {} has no row in tables/Tower.json, so it is skipped",
                               Engine::Quote(KeyOf(tower)));
        } else if (cell->Filled()) {
            // Of two records that name the same cell, the earlier keeps it and the later waits
            // here.
            displaced.push_back(tower);
        } else {
            Build(tower, *cell, factory);
        }
    }
    for (const TowerSave& tower : displaced) {
        // Asked anew for each tower, because the one built before it has taken a cell.
        if (GridNodeBase* cell = grid.GetAllyAvailableNode()) {
            Build(tower, *cell, factory);
        } else {
            Engine::Log::Warning("no cell is left for the saved tower {}", Engine::Quote(KeyOf(tower)));
        }
    }
}
