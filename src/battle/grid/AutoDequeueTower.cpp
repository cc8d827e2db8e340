/*
 * Listens for sales and merges and fills the lane cell they leave empty with the first tower
 * waiting in the queue. Both handlers only pass the coordinates on to Refill, which decides
 * whether anything moves.
 */
#include "battle/grid/AutoDequeueTower.h"

#include "battle/towers/Tower.h"
#include "framework/core/GameCore.h"
#include "framework/events/TowerEvents.h"

void AutoDequeueTower::Describe(Engine::Schema<AutoDequeueTower>& schema) {
    schema.Required("grid2D", &AutoDequeueTower::m_Grid2D);
}

void AutoDequeueTower::OnStart() {
    GameCore::Event().Subscribe(this, &AutoDequeueTower::OnSellTower);
    GameCore::Event().Subscribe(this, &AutoDequeueTower::OnMergeTower);
}

void AutoDequeueTower::OnDestroy() {
    GameCore::Event().Unsubscribe(this, &AutoDequeueTower::OnSellTower);
    GameCore::Event().Unsubscribe(this, &AutoDequeueTower::OnMergeTower);
}

void AutoDequeueTower::OnSellTower(const SellTowerSuccessEventArgs& sale) {
    Refill(sale.NodeX, sale.NodeY);
}

void AutoDequeueTower::OnMergeTower(const MergeTowerSuccessEventArgs& merge) {
    // The source's cell is the one that a merge empties.
    Refill(merge.SourceNodeX, merge.SourceNodeY);
}

void AutoDequeueTower::Refill(int x, int y) const {
    GridNodeBase* cell = m_Grid2D->GetNode(x, y);
    // A gap in the queue is left as it is; only lane cells are refilled.
    if (!cell || y == Grid2D::QueueRow) {
        return;
    }
    // The queue comes from left to right, so the leftmost tower moves. With an empty queue the
    // cell stays free.
    if (const std::vector<GridNodeBase*> queue = m_Grid2D->FilledQueueNodes(); !queue.empty()) {
        queue.front()->Tower()->RequireComponent<Tower>().Teleport(*cell);
    }
}
