/*
 * Builds the cells of a map from its matrix, opens those that the unlocked lanes allow, and
 * answers searches for cells. Generate has to run first, then CheckUnlock, because new cells are
 * closed and the search for a free cell passes over closed ones. All cells lie in one list indexed
 * by position, while the ally cells are also kept in search order. Events about filled and freed
 * cells refresh the two shared availability flags.
 */
#include "battle/grid/Grid2D.h"

#include "engine/input/DragAndDrop.h"
#include "framework/core/GameCore.h"
#include "framework/events/TowerEvents.h"

#include <algorithm>

namespace {

/// The queue's places, from the left edge of a grid whose columns are one unit wide.
constexpr float QueueMargin = 0.48f;
constexpr float QueuePitch = 1.608f;

bool IsInQueue(const GridNodeBase& cell) {
    return cell.Data().Y == Grid2D::QueueRow;
}

// The component's presence is itself the state, so repeated calls neither add a second one nor
// remove a missing one.
void SetTakesDrops(Engine::Object& cell, bool takes) {
    auto* target = cell.GetComponent<Engine::DropTarget>();
    if (takes && !target) {
        cell.AddComponent<Engine::DropTarget>();
    } else if (!takes && target) {
        Engine::Destroy(*target);
    }
}

} // namespace

void Grid2D::Describe(Engine::Schema<Grid2D>& schema) {
    schema.Required("matrix", &Grid2D::m_Matrix);
    schema.Field("queueOffsetY", &Grid2D::m_QueueOffsetY);
    schema.Field("allyOffset", &Grid2D::m_AllyOffset);
    schema.Field("enemyOffset", &Grid2D::m_EnemyOffset);
    schema.Required("nodePrefab", &Grid2D::m_NodePrefab);
    schema.Required("queueNodePrefab0", &Grid2D::m_QueueNodePrefab0);
    schema.Required("queueNodePrefab1", &Grid2D::m_QueueNodePrefab1);
    schema.Required("mainNodeAvailable", &Grid2D::m_MainNodeAvailable);
    schema.Required("queueNodeAvailable", &Grid2D::m_QueueNodeAvailable);
    schema.Required("chapterUnlockWave", &Grid2D::m_ChapterUnlockWave);
    schema.Required("maxTower", &Grid2D::m_MaxTower);
}

void Grid2D::OnValidate() const {
    // The height is tested first because Width reads the front row, which an empty matrix does not
    // have.
    if (Height() != LaneCount + 1) {
        Engine::Fail("the matrix needs {} lanes and the queue, but has {} rows", LaneCount, Height());
    }
    if (std::ranges::any_of(m_Matrix, [this](const auto& row) { return std::ssize(row) != Width(); })) {
        Engine::Fail("the rows of the matrix differ in length");
    }
}

void Grid2D::OnStart() {
    GameCore::Event().Subscribe(this, &Grid2D::OnNodeFilled);
    GameCore::Event().Subscribe(this, &Grid2D::OnNodeAvailable);
}

void Grid2D::OnDestroy() {
    GameCore::Event().Unsubscribe(this, &Grid2D::OnNodeFilled);
    GameCore::Event().Unsubscribe(this, &Grid2D::OnNodeAvailable);
}

// The list has room for every place including the whole queue row, and places without a queue cell
// stay null. The lanes are built before the queue, which puts lane cells first in m_AllyNodes;
// GetAllyAvailableNode and UpdateAvailability rely on that order.
void Grid2D::Generate() {
    m_GridNodes.resize(static_cast<std::size_t>(Width()) * Height());
    for (int column = 0; column < Width(); ++column) {
        for (int row = 0; row < LaneCount; ++row) {
            AddLaneNode(column, row);
        }
    }
    for (int column = 0; column < Width(); ++column) {
        if (TypeAt(column, QueueRow) == NodeType::Ally) {
            AddQueueNode(column);
        }
    }
}

// Centres the matrix on the origin, y pointing up, and then adds the offset of the cell's type.
// With 10 columns, 6 rows and a pitch of 1, column 0 in row 0 lies at (-4.5, 2.5) and row 4 at y =
// -1.5. The height includes the queue row, so the lanes sit above the middle.
void Grid2D::AddLaneNode(int column, int row) {
    const NodeType type = TypeAt(column, row);
    const Engine::Vec2 offset = type == NodeType::Ally ? m_AllyOffset : m_EnemyOffset;
    const Engine::Vec2 pitch = m_NodePrefab.Root().LocalScale();
    const Engine::Vec2 half = pitch * Engine::Vec2(Width(), Height()) * 0.5f;
    const Engine::Vec2 step = pitch * Engine::Vec2(column, row);
    AddNode(m_NodePrefab, type,
            {.Id = column * LaneCount + row,
             .X = column,
             .Y = row,
             .XCoord = pitch.x * 0.5f + (step.x - half.x) + offset.x,
             .YCoord = (half.y - step.y) - pitch.y * 0.5f + offset.y,
             .Spawnable = type == NodeType::Ally});
}

void Grid2D::AddQueueNode(int column) {
    // Queue ids go on after those of the lanes: with 10 columns the lanes use 0 to 49, and queue
    // column 3 gets 53, which is odd and takes the second prefab. Column 2 then lies at x = 0.48 -
    // 5 + 2 * 1.608 = -1.304.
    const int id = Width() * LaneCount + column;
    AddNode(id % 2 == 0 ? m_QueueNodePrefab0 : m_QueueNodePrefab1, NodeType::Ally,
            {.Id = id,
             .X = column,
             .Y = QueueRow,
             .XCoord = QueueMargin - static_cast<float>(Width()) * 0.5f + static_cast<float>(column) * QueuePitch,
             .YCoord = m_QueueOffsetY});
}

void Grid2D::AddNode(const Engine::Template<GridNodeBase>& source, NodeType type, const Node& node) {
    GridNodeBase& cell = Engine::Instantiate(source, {.parent = &GetObject()});
    cell.Init(*this, type, node);
    // The index counts the queue row and the id does not: with 6 rows, column 2 in row 3 has index
    // 15 but id 13. GetNode must use the same formula.
    m_GridNodes[node.X * Height() + node.Y] = cell;
    if (type == NodeType::Ally) {
        m_AllyNodes.emplace_back(cell);
    }
}

// Can be called again whenever the open lanes change, as it sets every ally cell anew. With two
// open lanes of four ally cells each and five queue cells, MaxTower becomes 13.
void Grid2D::CheckUnlock() {
    const std::vector<int>& openLanes = m_ChapterUnlockWave->Value();
    int openCells = 0;
    for (const Engine::Ref<GridNodeBase>& cell : m_AllyNodes) {
        Node& node = cell->Data();
        // Testing for more than zero makes a lane that is listed twice count once.
        node.Unlockable = IsInQueue(*cell) || std::ranges::count(openLanes, node.Y) > 0;
        SetTakesDrops(cell->GetObject(), node.Unlockable);
        openCells += node.Unlockable ? 1 : 0;
    }
    m_MaxTower->SetValue(openCells);
}

GridNodeBase* Grid2D::GetNode(int x, int y) const {
    const bool isInside = x >= 0 && x < Width() && y >= 0 && y < Height();
    // Before Generate the list is empty, so even coordinates inside the matrix answer null.
    return isInside && !m_GridNodes.empty() ? m_GridNodes[x * Height() + y].Get() : nullptr;
}

GridNodeBase* Grid2D::GetAllyAvailableNode() const {
    const auto found = std::ranges::find_if(
        m_AllyNodes, [](const auto& cell) { return cell->Available() && cell->Data().Unlockable; });
    return found == m_AllyNodes.end() ? nullptr : found->Get();
}

// The queue cells were added by rising column, so the result runs from the left without sorting.
std::vector<GridNodeBase*> Grid2D::FilledQueueNodes() const {
    std::vector<GridNodeBase*> filled;
    for (const Engine::Ref<GridNodeBase>& cell : m_AllyNodes) {
        if (IsInQueue(*cell) && cell->Filled()) {
            filled.push_back(cell.Get());
        }
    }
    return filled;
}

void Grid2D::UpdateAvailability() const {
    const GridNodeBase* firstFree = GetAllyAvailableNode();
    // Lane cells come first in the search, so a queue cell as the first free one means that no
    // open lane cell is free. The queue needs its own search, because a free lane cell would hide
    // it.
    m_MainNodeAvailable->SetValue(firstFree && !IsInQueue(*firstFree));
    m_QueueNodeAvailable->SetValue(
        std::ranges::any_of(m_AllyNodes, [](const auto& cell) { return IsInQueue(*cell) && cell->Available(); }));
}
