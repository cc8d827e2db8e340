/*
 * Checks the numbering of the grid, the order in which free cells are handed out, and how the
 * queue refills the lanes. The battle is running before each test body starts. Towers are placed
 * with Build and then dragged, and the outcome is read from the saved form that Towers gives.
 */
#include "battle/FieldTest.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Grid2DTest : public FieldTest {
protected:
    Grid2DTest() { StartBattle(); }

    static bool Flag(std::string_view name) { return Shared<Engine::Variable<bool>>(name).Value(); }
};

TEST_F(Grid2DTest, Generate_NumbersAndPlacesTheCells) {
    struct Case {
        int column, row, id;
        float x, y;
        bool spawnable;
    };
    // In a lane the id is column * 5 + row, so column 3 of row 4 is 19. The queue follows the 40
    // lane cells, so its column 5 is 45.
    for (const Case& cell : {Case{0, 0, 0, -4.2f, 3.785f, true}, Case{3, 4, 19, -0.6f, -2.735f, true},
                             Case{7, 2, 37, 4.65f, 0.525f, false}, Case{0, 5, 40, -3.52f, -4.7f, false},
                             Case{5, 5, 45, 4.52f, -4.7f, false}}) {
        SCOPED_TRACE(cell.id);
        const Node& node = Cell(cell.column, cell.row).Data();
        EXPECT_EQ(node.Id, cell.id);
        EXPECT_NEAR(node.XCoord, cell.x, 1e-5f);
        EXPECT_NEAR(node.YCoord, cell.y, 1e-5f);
        EXPECT_EQ(node.Spawnable, cell.spawnable);
    }
    EXPECT_EQ(Cell(3, 4).GetObject().Name(), "Node[3;4]");
    // Outside positions must be checked by column and row, not by id: column 1 of row -1 would
    // come to 4, the id of a real cell.
    for (const auto [column, row] : {std::pair{6, 5}, {8, 0}, {0, 6}, {-1, 1}, {1, -1}}) {
        EXPECT_EQ(Mode().Grid2D().GetNode(column, row), nullptr) << column << "," << row;
    }
}

TEST_F(Grid2DTest, FreeCells_AreTheOpenLanesByColumnAndThenTheQueue) {
    // Two open lanes with four spawnable columns give 8, and the six queue cells make it 14.
    EXPECT_EQ(Shared<Engine::Variable<int>>("MaxTower").Value(), 14);
    for (const int id : {1, 2, 6, 7, 11, 12, 16, 17, 40, 41, 42, 43, 44, 45}) {
        const GridNodeBase* cell = Mode().Grid2D().GetAllyAvailableNode();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Data().Id, id);
        Build(0, 0, cell->Data().X, cell->Data().Y);
        // The flags are read after the tower stands, so each falls with the last free cell of its
        // kind, 17 and 45.
        EXPECT_EQ(Flag("MainNodeAvailable"), id < 17) << id;
        EXPECT_EQ(Flag("QueueNodeAvailable"), id < 45) << id;
    }
    EXPECT_EQ(Mode().Grid2D().GetAllyAvailableNode(), nullptr);
}

TEST_F(Grid2DTest, SaleOrMergeOnALane_PullsTheFirstQueuedTower) {
    Build(0, 0, 0, 1);
    Build(1, 0, 1, 1);
    Build(1, 0, 2, 2);
    // The tower in queue column 4 is built before the one in column 2. The sale still pulls column
    // 2, so the queue goes by position and not by arrival.
    Build(3, 0, 4, 5);
    Build(2, 0, 2, 5);

    Drag(At(0, 1), AddSellZone());
    EXPECT_THAT(Towers(), UnorderedElementsAre("20 at 0,1", "10 at 1,1", "10 at 2,2", "30 at 4,5"));
    // The merge raises the tower at 2,2 to level 1 and empties 1,1, which the remaining queued
    // tower then fills.
    Drag(At(1, 1), At(2, 2));
    EXPECT_THAT(Towers(), UnorderedElementsAre("20 at 0,1", "30 at 1,1", "11 at 2,2"));
}

TEST_F(Grid2DTest, MoveOrSaleFromTheQueue_PullsNothing) {
    Build(0, 0, 0, 1);
    Build(1, 0, 0, 5);
    Build(2, 0, 1, 5);
    // The move frees the cell 0,1, yet the queue stays put. The sale after it leaves a gap at 0,5
    // that is not closed either.
    Drag(At(0, 1), At(3, 2));
    Drag(At(0, 5), AddSellZone());
    EXPECT_THAT(Towers(), ElementsAre("00 at 3,2", "20 at 1,5"));
}

} // namespace
