/*
 * Looks up, sorts, adds and edits table rows through the static methods of the TableEntity
 * classes. The fixture stores the Defence rows with the levels 0, 2, 1, so that position, name and
 * level disagree and a lookup by the wrong one is noticed. The classes follow the repository's
 * current table, so rows change after a Reload.
 */
#include "TablesTest.h"
#include "data/entities/SettingEntities.h"
#include "data/entities/UnitEntities.h"

namespace {

using testing::ElementsAre;

// Stands for the table "Absent", which has no file until a test writes one.
class DB_Absent final : public TableEntity<DB_Absent> {
    DB_COLUMNS((int, Hp))
};

class TableEntityTest : public TablesTest {
protected:
    TableEntityTest() {
        WriteRows("Defence", R"({"name": "0", "Level": 0, "Hp": 500, "GoldCost": 0},
                                {"name": "2", "Level": 2, "Hp": 900, "GoldCost": 70},
                                {"name": "1", "Level": 1, "Hp": 650, "GoldCost": 30})");
    }

    static bool IsUpgrade(const DB_Defence& row) { return row.GoldCost() > 0; }
    // The sign gives the order: negative puts left first.
    static int ByLevel(const DB_Defence& left, const DB_Defence& right) { return left.Level() - right.Level(); }
};

TEST_F(TableEntityTest, ARow_IsFoundByPositionNameIdentifierAndTest) {
    DB_Defence& second = DB_Defence::GetEntity(1);
    EXPECT_EQ(second.name(), "2");
    EXPECT_EQ(second.Hp(), 900);
    EXPECT_EQ(DB_Defence::GetEntity("2"), &second);
    EXPECT_EQ(DB_Defence::GetEntity(second.RowId()), &second);
    EXPECT_EQ(DB_Defence::FindEntity(IsUpgrade), &second);
    // Without a test, the first row matches.
    EXPECT_EQ(DB_Defence::FindEntity(), &DB_Defence::GetEntity(0));

    EXPECT_EQ(DB_Defence::GetEntity("3"), nullptr);
    EXPECT_EQ(DB_Hero::FindEntity(), nullptr);
    // The count is one past the last position. A bad position throws, while an unknown name gives
    // null.
    EXPECT_THAT([] { DB_Defence::GetEntity(DB_Defence::CountEntities()); }, FailsWith("no row 3"));
}

TEST_F(TableEntityTest, FindEntities_AddsTheSortedMatchesBehindTheCallersRows) {
    DB_Defence* const rows[] = {&DB_Defence::GetEntity(0), &DB_Defence::GetEntity(1), &DB_Defence::GetEntity(2)};

    EXPECT_THAT(DB_Defence::FindEntities(), testing::ElementsAreArray(rows));
    // The caller's row stays in front and is not sorted. Behind it come the matches by level, 1
    // and then 2, even though that repeats rows[1].
    EXPECT_THAT(DB_Defence::FindEntities(IsUpgrade, {rows[1]}, ByLevel), ElementsAre(rows[1], rows[2], rows[1]));
}

TEST_F(TableEntityTest, ANewRow_KeepsWhatIsWrittenToEachColumn) {
    DB_General& row = DB_General::NewEntity();
    row.SetRowName("row");
    row.SetName("Key");
    row.SetValue("first");
    // A second row with the same Name must not hide the first from FindSetting.
    DB_General::NewEntity().SetName("Key");

    EXPECT_EQ(DB_General::GetEntity("row"), &row);
    EXPECT_EQ(DB_General::FindSetting("Key"), &row);
    // A setting is found by its Name column, not by the row's own name.
    EXPECT_EQ(DB_General::FindSetting("row"), nullptr);
    EXPECT_EQ(row.Get<std::string>("Value"), "first");
}

TEST_F(TableEntityTest, AfterAReload_TheClassReadsTheNewTable) {
    EXPECT_EQ(DB_Defence::GetEntity(0).Hp(), 500);
    WriteRows("Defence", R"({"Level": 0, "Hp": 42, "GoldCost": 0})");
    Engine::TableRepository::Get().Reload();

    EXPECT_EQ(DB_Defence::CountEntities(), 1);
    EXPECT_EQ(DB_Defence::GetEntity(0).Hp(), 42);
}

TEST_F(TableEntityTest, ATableWithoutAFile_FailsUntilItHasOne) {
    // Declaring is possible without the file; reading is what fails.
    Engine::TableRepository::Get().Declare(DB_Absent::Schema());
    EXPECT_EQ(DB_Absent::MetaDefault(), nullptr);
    EXPECT_THAT(DB_Absent::CountEntities, FailsWith("tables/Absent.json: the file is missing"));

    WriteRows("Absent", R"({"Hp": 1})");
    Engine::TableRepository::Get().Reload();
    EXPECT_EQ(DB_Absent::CountEntities(), 1);
}

} // namespace
