/*
 * Drives tables from declaration to reload: a schema and row factory go into the shared
 * repository, rows are written as JSON content, and reads, searches, writes and failures are
 * checked through the repository. The fixture declares "Unit" and writes its four rows before each
 * test. Declaring does not read the file; the first request for the table does, so a test may
 * still replace the rows beforehand. Once the table is loaded, new content shows only after
 * Reload.
 */
#include "engine/tables/TableRepository.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

class UnitRow final : public Row {
public:
    // Each form hands the row to the table as a unique_ptr, so the table owns it and the returned
    // reference is only borrowed. The second form takes the identifier from the caller, which lets
    // a test provoke a clash.
    struct Factory final : RowFactory {
        UnitRow& NewEntity(Table& table) const override { return table.Add(std::make_unique<UnitRow>(table)); }
        UnitRow& NewEntity(Table& table, Identifier id) const override {
            return table.Add(std::make_unique<UnitRow>(table, id));
        }
    };

    explicit UnitRow(Table& table) : Row(table) {}
    UnitRow(Table& table, Identifier id) : Row(table, id) {}
};

// No factory here makes such rows; the type only serves as the wrong target of a cast.
class OtherRow final : public Row {};

// Must be built from the name the fixture declares, because Child("Hp") of it has to equal the
// identifier of the table's own column.
constexpr Identifier UnitId = Identifier::FromName("Unit");

class TableTest : public EngineTest {
protected:
    TableTest() {
        Declare("Unit", {ColumnSchema::Of<int>("Hp"), ColumnSchema::Of<Texts>("Tags")});
        // The values are picked for the searches: "knight" occurs twice, so a search by name has
        // to choose, and Hp runs 30, 10, 10, 5, so a sort meets equal keys.
        WriteRows("Unit", R"({"name": "knight", "Hp": 30, "Tags": ["Melee"]},
                             {"name": "archer", "Hp": 10, "Tags": []},
                             {"name": "mage", "Hp": 10, "Tags": []},
                             {"name": "knight", "Hp": 5, "Tags": []})");
    }

    static TableRepository& Repository() { return TableRepository::Get(); }
    static Table& Units() { return Repository().Require("Unit"); }

    static void Declare(std::string name, std::vector<ColumnSchema> columns) {
        // Every table declared here gets the UnitRow factory, which is what makes As<UnitRow>()
        // valid on its rows.
        Repository().Declare({std::move(name), std::move(columns), std::make_shared<UnitRow::Factory>()});
    }

    void WriteRows(std::string_view table, std::string_view rows) const {
        // Doubled braces come out of fmt as single ones. The rows are pasted in unchecked, so a
        // test can write broken ones, and an empty text gives an empty list.
        WriteContent(fmt::format("tables/{}.json", table), fmt::format(R"({{"rows": [{}]}})", rows));
    }
};

TEST_F(TableTest, CellsOfEveryKind_AreReadByNameAndByHandle) {
    Declare("Kinds", {ColumnSchema::Of<float>("Speed"), ColumnSchema::Of<double>("Time"), ColumnSchema::Of<bool>("Aoe"),
                      ColumnSchema::Of<std::string>("Name"), ColumnSchema::Of<std::vector<int>>("Amount"),
                      ColumnSchema::Of<std::vector<float>>("Noise")});
    // The keys stand in another order than the columns, and whole numbers fill real columns. No
    // "name" is given, so the row's name is empty.
    WriteRows("Kinds", R"({"Noise": [-0.5, 1], "Speed": 2, "Time": 0.1, "Aoe": true, "Name": "A", "Amount": [3, 4]})");

    const Row& row = Repository().Require("Kinds").RowAt(0);
    EXPECT_EQ(row.RowName(), "");
    EXPECT_EQ(row.Get<float>("Speed"), 2.0f);
    EXPECT_EQ(row.Get<double>("Time"), 0.1);
    EXPECT_TRUE(row.Get<bool>("Aoe"));
    EXPECT_EQ(row.Get<std::string>("Name"), "A");
    EXPECT_THAT(row.Get<std::vector<int>>("Amount"), ElementsAre(3, 4));
    EXPECT_THAT(row.Get<std::vector<float>>("Noise"), ElementsAre(-0.5f, 1.0f));

    EXPECT_EQ(Repository().Find(UnitId)->RequireColumn(UnitId.Child("Hp")).As<int>().Get(1), 10);
}

TEST_F(TableTest, Searches_KeepTableOrderUnlessSorted) {
    const auto hp = [](const Row& row) { return row.Get<int>("Hp"); };
    // Rows 0 and 3 are both called "knight"; the name finds the earlier one, while the identifier
    // below still reaches row 3.
    EXPECT_EQ(Units().FindRow("knight"), &Units().RowAt(0));
    EXPECT_EQ(Units().FindRow("goblin"), nullptr);
    EXPECT_EQ(Units().FindRow(Units().RowAt(3).RowId()), &Units().RowAt(3));
    EXPECT_EQ(Units().FindFirst(), &Units().RowAt(0));
    EXPECT_EQ(Units().FindFirst([&](Row& row) { return hp(row) == 10; }), &Units().RowAt(1));

    // The leftover null shows that FindAll replaces what the vector held instead of appending to
    // it.
    std::vector<Row*> found{nullptr};
    Units().FindAll(found, [&](Row& row) { return hp(row) != 10; });
    EXPECT_THAT(found, ElementsAre(&Units().RowAt(0), &Units().RowAt(3)));

    std::vector<int> positions;
    // The empty braces stand for no filter. The comparison returns a signed difference, so Hp
    // rises 5, 10, 10, 30, and the equal rows 1 and 2 keep their table order.
    Units().ForEach([&](Row& row) { positions.push_back(row.As<UnitRow>().Position()); }, {},
                    [&](Row& left, Row& right) { return hp(left) - hp(right); });
    EXPECT_THAT(positions, ElementsAre(3, 1, 2, 0));
}

TEST_F(TableTest, NewRowsAndWrites_AreAnnouncedAndMoveNoCell) {
    Texts heard;
    Repository().Events().rowCreated.Add({this, [&](Row& row) { heard.push_back(row.As<UnitRow>().Place()); }});
    Repository().Events().cellChanged.Add(
        {this, [&](Row& row, Column& column) { heard.push_back(row.Place(column.Name())); }});
    // This reference into a cell is held while the table grows, and must still read "Melee" at the
    // end.
    const Texts& tags = Units().RowAt(0).Get<Texts>("Tags");

    Row& row = Units().NewRow();
    // A new row's Hp starts at 0, so this stores 7. Creation is announced first and the write
    // second.
    row.Set<int>("Hp", row.Get<int>("Hp") + 7);
    EXPECT_EQ(Units().RowAt(4).Get<int>("Hp"), 7);
    EXPECT_THAT(heard, ElementsAre("tables/Unit.json: rows/4", "tables/Unit.json: rows/4/Hp"));

    // ForEach must visit only the rows present when it starts, or adding rows inside it would
    // never end. Each round thus doubles the table: 5, 10, 20, 40, 80.
    for (int round = 0; round < 4; ++round) {
        Units().ForEach([](Row&) { Units().NewRow(); });
    }
    EXPECT_EQ(Units().RowCount(), 80);
    EXPECT_THAT(tags, ElementsAre("Melee"));
    EXPECT_THAT([&] { UnitRow::Factory().NewEntity(Units(), row.RowId()); }, FailsWith("the same identifier"));
}

TEST_F(TableTest, Reload_FlagsOldHandlesAndChangesNothingWhenItFails) {
    int loads = 0;
    Repository().Events().loaded.Add({this, [&] { ++loads; }});
    const Table& old = Units();
    const TypedColumn<int>& oldHp = old.FindColumn("Hp")->As<int>();

    // A row without its columns makes the load fail, and the table in use must then stay the very
    // same object.
    WriteRows("Unit", "{}");
    EXPECT_THROW(Repository().Reload(), Error);
    EXPECT_EQ(&Units(), &old);

    WriteRows("Unit", R"({"Hp": 99, "Tags": []})");
    Repository().Reload();
    EXPECT_TRUE(old.IsDeleted());
    EXPECT_TRUE(oldHp.IsDeleted());
    // The replaced table is flagged as deleted but stays readable, so an old handle still gives
    // the old 30 while the new column gives 99.
    EXPECT_EQ(oldHp.Get(0), 30);
    EXPECT_EQ(Units().RequireColumn(oldHp.Id()).As<int>().Get(0), 99);
    // The new row has no name, yet its identifier matches that of the old knight in the same
    // position.
    EXPECT_EQ(Units().RowAt(0).RowId(), old.RowAt(0).RowId());
    // One load comes from the first Units() and one from the reload that succeeded; the failed one
    // adds nothing.
    EXPECT_EQ(loads, 2);
}

TEST_F(TableTest, BrokenFile_NamesTableRowAndColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Hp": 1.5, "Tags": []})", "tables/Unit.json: rows/1/Hp: expected a whole number"},
        {R"({"Hp": 1, "Tags": ["a", 2]})", "tables/Unit.json: rows/1/Tags/1: expected a text"},
        {R"({"HP": 1, "Tags": []})", R"(tables/Unit.json: rows/1/HP: unknown column "HP" (known: name, Hp, Tags))"},
        {R"({"Hp": 1})", R"(tables/Unit.json: rows/1: "Tags" is missing)"},
    };
    for (const auto& [row, message] : cases) {
        // A valid row goes first, so the broken one is at position 1 and the message has to count
        // to it.
        WriteRows("Unit", fmt::format(R"({{"Hp": 1, "Tags": []}}, {})", row));
        // A failed load must not be remembered: each pass has to read the file just written.
        EXPECT_THAT(Units, FailsWith(message));
    }
}

TEST_F(TableTest, WrongRequest_SaysWhatIsAmiss) {
    Row& row = Units().RowAt(2);
    EXPECT_THAT([&] { row.Get<int>("Dmg"); }, FailsWith(R"(tables/Unit.json: rows/2: there is no column "Dmg")"));
    // Typed access does not convert, not even from int to float.
    EXPECT_THAT([&] { row.Get<float>("Hp"); }, FailsWith(R"(the column "Hp" holds int, not float)"));
    EXPECT_THAT([&] { row.As<OtherRow>(); }, FailsWith("is a UnitRow, not a OtherRow"));
    EXPECT_THAT([] { Units().RequireColumn(UnitId.Child("Dmg")); }, FailsWith("there is no column"));
    EXPECT_THAT([] { Units().RowAt(-1); }, FailsWith("no row -1"));
    EXPECT_THAT([] { Units().FindColumn("Hp")->As<int>().Set(4, 0); }, FailsWith("no row 4"));
}

TEST_F(TableTest, TableWithoutFileOrDeclaration_IsNoneAndFailsValidation) {
    WriteRows("Aardvark", "");
    EXPECT_EQ(Repository().Find("Aardvark"), nullptr);
    EXPECT_THAT([] { Repository().Validate(); }, FailsWith("tables/Aardvark.json: the game has no such table"));

    Declare("Lost", {});
    EXPECT_EQ(Repository().Find("Lost"), nullptr);
    // Aardvark.json still exists here, so its problem must not hide the one about "Lost".
    EXPECT_THAT([] { Repository().Validate(); }, FailsWith("tables/Lost.json: the file is missing"));
}

} // namespace
