/*
 * Compares the templates of towers, maps and the fence with the tables and constants that the
 * battle counts on. CheckField pairs each "Tower" and "Chapter" row with the template that its
 * cell names, and the rules blame that cell. The fence belongs to no row, so it is checked under
 * its own file.
 */
#include "battle/grid/AutoDequeueTower.h"
#include "battle/lanes/LockChapter.h"
#include "battle/towers/HighlightMergeTower.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerStates.h"
#include "battle/units/actors/FenceNode.h"
#include "battle/units/actors/Map.h"
#include "battle/units/states/Fsm.h"
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/RowTemplates.h"
#include "engine/input/DragAndDrop.h"
#include "framework/core/Constant.h"

#include <algorithm>

namespace CheckContent {
namespace {

using Engine::Object;

/// The column from which the enemies enter is the last of these.
constexpr int GridColumns = 8;

// Goes from the parts to what they hold: the components must be there before their type, level and
// first state can be compared with the row. The animations come last, as their names are built
// from the level that has just been matched.
void CheckTower(const Row& row, const Object& root) {
    if (!ExpectParts<Tower, TowerConstrainToGridNode, Engine::Draggable, ICharacterStat, Core::IAnimation, Fsm,
                     Tower_Born_State, Tower_Idle_State, Tower_Spawn_State, Tower_Selected_State>(row, "Prefab",
                                                                                                  root)) {
        return;
    }
    const auto& tower = root.RequireComponent<Tower>();
    Expect(static_cast<int>(tower.Type()) == row.Get<int>("Type") && tower.Id() == row.Get<int>("Id"), row, "Prefab",
           "its template is of type {} and level {}, which a bought tower would keep", static_cast<int>(tower.Type()),
           tower.Id());
    // The Fsm stores the type of its first state, so the question is put to the born state itself:
    // is it of that type?
    Expect(root.RequireComponent<Tower_Born_State>().Is(root.RequireComponent<Fsm>().InitStateType()), row, "Prefab",
           "its template must start in Tower_Born_State");

    const auto* skeleton = root.GetComponentInChildren<Engine::SkeletonAnimation>();
    for (const std::string_view action : {"Born", "Idle", "Spawn"}) {
        // A tower with the id 3 needs "Lv3_Born", "Lv3_Idle" and "Lv3_Spawn". A template without a
        // skeleton fails at the first of them with the same message.
        const std::string animation = fmt::format("Lv{}_{}", tower.Id(), action);
        Expect(skeleton && skeleton->GetRig().FindAnimation(animation), row, "Prefab",
               R"(its template cannot play "{}")", animation);
    }
}

// Walks the grid's own width, not GridColumns, so a map of the wrong width can still be counted
// before CheckMap refuses it.
int CountAllyCells(const Grid2D& grid, int row) {
    int count = 0;
    for (int column = 0; column < grid.Width(); ++column) {
        count += grid.TypeAt(column, row) == NodeType::Ally ? 1 : 0;
    }
    return count;
}

void CheckMap(const Row& row, const Object& root) {
    if (!ExpectParts<Map, Grid2D, AutoDequeueTower, LockChapter, HighlightMergeTower>(row, "MapPrefab", root)) {
        return;
    }
    const auto& grid = root.RequireComponent<Grid2D>();
    int laneCells = 0;
    for (int lane = 0; lane < Grid2D::LaneCount; ++lane) {
        // The lanes are added up and compared as one total, so single lanes may differ in their
        // number of ally cells. The queue row is counted apart, against a limit of its own.
        laneCells += CountAllyCells(grid, lane);
    }
    Expect(grid.Width() == GridColumns, row, "MapPrefab", "its grid needs {} columns", GridColumns);
    Expect(laneCells == Constant::MAX_AVAILABLE_TOWER, row, "MapPrefab", "its lanes have {} ally cells, not {}",
           laneCells, Constant::MAX_AVAILABLE_TOWER);
    Expect(CountAllyCells(grid, Grid2D::QueueRow) == Constant::MAX_QUEUE_TOWER, row, "MapPrefab",
           "its queue needs {} cells", Constant::MAX_QUEUE_TOWER);
}

/// Where the segments stand is where the lanes are.
void CheckFence() {
    const auto fence = Engine::Template<>::Load("Map/Fence");
    const Engine::Rect body = fence->RequireComponent<Engine::Collider>().Bounds();
    const std::vector<FenceNode*> segments = fence->GetComponentsInChildren<FenceNode>();
    for (int lane = 0; lane < Grid2D::LaneCount; ++lane) {
        // Segments are matched by their Y, not by their order in the template. If two share a
        // lane, the first one found is the one measured.
        const auto segment = std::ranges::find(segments, lane, &FenceNode::Y);
        if (segment == segments.end()) {
            // Logging instead of failing keeps the loop going, so one run can name several bad
            // lanes.
            Engine::Log::Error("lane {} has no segment", lane);
        } else if (!body.Contains((*segment)->GetObject().Position())) {
            Engine::Log::Error("the enemies of lane {} would miss the collider", lane);
        }
    }
}

} // namespace

void CheckField(Report& report) {
    CheckRows(report, "Tower", [](const Row& row) { WithTemplate(row, "Prefab", CheckTower); });
    CheckRows(report, "Chapter", [](const Row& row) { WithTemplate(row, "MapPrefab", CheckMap); });
    report.Check("templates/Map/Fence.json", CheckFence);
}

} // namespace CheckContent
