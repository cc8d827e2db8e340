#pragma once

#include "battle/grid/GridNode.h"
#include "engine/scene/Template.h"
#include "engine/scene/Variable.h"

#include <vector>

struct GridNodeAvailableEventArgs;
struct GridNodeFilledEventArgs;

/// The cells of a map: a row for each lane, from the top, and the queue as the last row. Towers stand on the ally
/// cells; the enemy cells only mark positions.
class Grid2D final : public Engine::Component {
public:
    static constexpr int LaneCount = 5;
    static constexpr int QueueRow = LaneCount;

    static void Describe(Engine::Schema<Grid2D>& schema);

    int Width() const { return static_cast<int>(m_Matrix.front().size()); }
    int Height() const { return static_cast<int>(m_Matrix.size()); }

    /// What the matrix makes of this place.
    NodeType TypeAt(int x, int y) const { return m_Matrix.at(y).at(x) == 0 ? NodeType::Ally : NodeType::Enemy; }

    /// Builds the cells, all closed. Once for each map.
    void Generate();

    /// Opens the queue and the ally cells of the lanes in "ChapterUnlockWave", closes the rest, and sets "MaxTower".
    /// Only an open cell takes a drop.
    void CheckUnlock();

    /// Null outside the grid, and where the queue has no cell.
    GridNodeBase* GetNode(int x, int y) const;

    /// The first open cell without a tower, column by column and then along the queue; null when all are taken.
    GridNodeBase* GetAllyAvailableNode() const;

    /// From the left.
    std::vector<GridNodeBase*> FilledQueueNodes() const;

private:
    using Cells = std::vector<Engine::Ref<GridNodeBase>>;

    void OnValidate() const override;
    void OnStart() override;
    void OnDestroy() override;

    void AddLaneNode(int column, int row);
    void AddQueueNode(int column);
    void AddNode(const Engine::Template<GridNodeBase>& source, NodeType type, const Node& node);

    void OnNodeFilled(const GridNodeFilledEventArgs&) { UpdateAvailability(); }
    void OnNodeAvailable(const GridNodeAvailableEventArgs&) { UpdateAvailability(); }
    void UpdateAvailability() const;

    /// Row by row, as on the screen. 0 is an ally cell; anything else is an enemy cell, or in the queue no cell.
    std::vector<std::vector<int>> m_Matrix;
    float m_QueueOffsetY = 0.0f;
    Engine::Vec2 m_AllyOffset{0.0f};
    Engine::Vec2 m_EnemyOffset{0.0f};

    /// Its scale is the distance from one cell of the lanes to the next.
    Engine::Template<GridNodeBase> m_NodePrefab;

    /// For even and for odd ids.
    Engine::Template<GridNodeBase> m_QueueNodePrefab0;
    Engine::Template<GridNodeBase> m_QueueNodePrefab1;

    Engine::Variable<bool>* m_MainNodeAvailable = nullptr;
    Engine::Variable<bool>* m_QueueNodeAvailable = nullptr;
    Engine::Variable<std::vector<int>>* m_ChapterUnlockWave = nullptr;
    Engine::Variable<int>* m_MaxTower = nullptr;

    /// Column by column.
    Cells m_GridNodes;

    /// In the order of the search for a free cell.
    Cells m_AllyNodes;
};
