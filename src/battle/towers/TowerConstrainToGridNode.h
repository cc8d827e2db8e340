#pragma once

#include "battle/grid/GridNode.h"

/// A tower's link to its cell.
class TowerConstrainToGridNode final : public Engine::Component {
public:
    /// None once the tower has been sold or merged away.
    const Engine::Ref<GridNodeBase>& GridNode() const { return m_GridNode; }

    /// The cell is not told.
    void SetNode(GridNodeBase* gridNode) { m_GridNode = gridNode; }

    /// The cell's centre.
    Engine::Vec2 NodeCoordinate() const { return m_GridNode->Data().Position(); }

private:
    Engine::Ref<GridNodeBase> m_GridNode;
};
