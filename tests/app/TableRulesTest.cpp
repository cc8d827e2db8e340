/*
 * Breaks the shipped tables one change at a time and checks that `check-content` names the table,
 * the row and the column with a fitting message. The fixture copies part of the content once;
 * `FaultsWith` then writes the changed rows, runs the program and puts the shipped table back, so
 * that no change is left over for the next. The list `Breaks` drives the main test, and the last
 * test covers rules that one changed cell cannot break.
 */
#include "app/Shell.h"
#include "engine/assets/Content.h"

#include <fmt/format.h>

using namespace testing;

namespace {

/// One change to the shipped rows, and the fault that it must bring.
struct Break {
    // The name of the file in tables/, without its ending.
    std::string table;
    /// Counted from the end when negative.
    int row = 0;
    /// Empty to take the row out.
    std::string column;
    // JSON text that goes into the row as it stands, so a text needs its own quotes: R"("yes")" is
    // a text, while 0 is a number.
    std::string value;
    // Any part of the message that tells this fault from others at the same place.
    std::string fault;
    /// Only where the fault names another place than the changed cell.
    std::string place = {};
};

// An entry holds one fault, so a change that brings two is listed twice, as with the "Type" of the
// first Ally, which then lacks both a term and an icon. A change can also come to light in another
// table: with "Rarity" 2 in row 30 of Ally, no card of rarity 3 is left, and the fault is told at
// Chest1S.json. The rows are counted from 0 in the shipped tables, so adding or moving a row there
// can shift an entry to the wrong one.
const Break Breaks[] = {
    {"General", 0, "Value", R"("yes")", "true or false"},
    {"General", 0, "Name", R"("Log")", R"("LogEnabled" is missing)", "General.json: rows/*/Name"},
    {"General", 1, "Name", R"("LogEnabled")", "an earlier row"},
    {"General", 2, "Value", R"("another")", "PasswordKey must never change"},
    {"General", 3, "Value", R"("another")", "SaltKey must never change"},
    {"General", 4, "Value", R"("twice")", "a number"},
    {"General", 5, "Value", R"("0.123")", "share of the first price"},
    {"General", 8, "Value", R"("4-3")", "at least 4"},
    {"General", 11, "Value", R"("2,4,")", "a whole number"},
    {"General", 15, "Value", R"("50")", "one price for each"},
    {"General", 23, "Value", R"("9999")", "from 0 to"},
    {"Language", 1, "name", R"("Elvish")", "languages.json"},

    {"Ally", 3, "MoveSpeedNoise", "[]", "needs an entry"},
    {"Ally", 3, "Hp", "0", "above 0"},
    {"Ally", 0, "Rarity", "4", "from 0 to 3"},
    {"Ally", 1, "Prefab", R"("Allies/Ally00")", "no other row"},
    {"Ally", 0, "Type", "9", R"(no term "ActorName/Ally90")"},
    {"Ally", 0, "Type", "9", "lacks the icon art/UnitIcon/Ally90.svg"},
    {"Ally", 10, "Tags", R"(["Ally"])", "ShieldBearer"},
    {"Tower", 4, "", "", "type 0 lacks level 4", "Tower.json: rows/*/Id"},
    {"Tower", 2, "Rarity", R"("Common")", "a Rarity"},
    {"Tower", 5, "WoodCost", "11", "mean cost must be whole"},
    {"Enemy", 0, "Tags", R"(["Melee"])", R"(lacks "Enemy")"},
    {"Enemy", 0, "Tags", R"(["Enemy", "Elite"])", R"("Elite" is for)"},
    {"Enemy", -1, "Tags", R"(["Enemy"])", R"("Boss" is for)"},
    {"Enemy", -1, "Id", "9", R"(no term "ActorName/100,9")"},
    {"Enemy", 1, "Id", "0", "an earlier row"},
    {"Hero", 0, "", "", "no hero 0", "Hero.json: rows/*/Id"},
    {"Defence", 0, "name", R"("First")", "the level"},

    {"ChapterAffix", 1, "Id", "40", "position"},
    {"ChapterAffix", 0, "Icon", R"("Nonesuch")", "lacks the icon art/AffixIcon/Nonesuch.svg"},
    {"ChapterAffix", 0, "Name", R"("Nonesuch")", "no term"},
    {"ChapterAffix", 0, "Desc", R"("General/Buy limit")", "placeholder {1}"},
    {"ChapterAffix", 0, "Params", R"(["Stat", "Damage", "Flat", "1"])", "expected five"},
    {"ChapterAffix", 0, "Params", R"(["Stat", "Damage", "Plus", "1", "3"])", "a StatModType"},
    {"ChapterAffix", 0, "Params", R"(["Stat", "Damage", "Flat", "0", "3"])", "must not be 0"},
    {"ChapterAffix", 0, "Tags", R"(["Ally"])", R"("Damage" does nothing)"},
    {"ChapterAffix", 0, "Tags", R"(["Dragon"])", "select nothing"},
    {"ChapterAffix", 1, "Tags", R"(["Fence"])", R"(the fence, on which "Hp")"},
    {"ChapterAffix", 3, "Params", R"(["Stat", "CdMod", "PercentAdd", "0.1", "0.3"])", "negative"},
    {"ChapterAffix", 5, "Tags", R"(["Tower"])", "no actor has"},
    {"ChapterAffix", 5, "MaxStack", "50", "can sum to"},
    {"ChapterAffix", 14, "MaxStack", "6", R"("CdMod" can sum to)"},
    {"ChapterAffix", 2, "MaxStack", "5", "3 abilities", "ChapterAffix.json: rows/*/MaxStack"},

    {"Chapter", 2, "Id", "7", "position"},
    {"Chapter", 0, "StartWood", "25", "needs 3 towers"},
    {"Chapter", 0, "StartWood", "9000", "towers fit"},
    {"Chapter2", -1, "WaveId", "50", "no wave 49"},
    {"Chapter2", 0, "EnemyId", R"(["0,9"])", "a row of Enemy"},
    {"Chapter2", 0, "EnemyId", R"(["10,00"])", "a row of Enemy"},
    {"Chapter2", 0, "EnemyId", R"(["00"])", "type,level"},
    {"Chapter5", 0, "Amount", "[1, 1, 1, 1]", "as long as EnemyId"},
    {"Chapter5", 0, "ExpGain", "101", "from 0 to 100"},
    {"ChapterX", 0, "EnemyId", "[]", "no enemy"},
    {"ChapterX", -1, "WaveId", "2", "must still spawn", "ChapterX.json: rows/*/NextDelay"},
    {"UnlockLane", -1, "", "", "chapter 5 has no lanes", "UnlockLane.json: rows/*/ChapterID"},
    {"UnlockLane", 0, "Lane0", "4", "last wave"},

    {"DailyReward", 0, "LootParams", "[]", "gives nothing"},
    {"DailyReward", 0, "LootParams", R"(["Coin;5"])", "a LootType"},
    {"DailyQuest", 0, "LootParams", R"(["Currency;Ruby;5"])", "a CurrencyType"},
    {"PlayerQuest", 0, "LootParams", R"(["Currency;Silver;5"])", "beyond a battle"},
    {"Achievement", 0, "LootParams", R"(["UnitCard;01;5"])", "id of a card"},
    {"Offer", 0, "LootParams", R"(["UnitCard;60;5"])", "own rarity"},
    {"OfflineReward", 0, "LootParams", R"(["Stamina"])", "Stamina;amount"},
    {"OfflineReward", 0, "Id", "0", "count from 1"},
    {"OfflineReward", -1, "", "", "capacity", "OfflineReward.json: rows/*/Id"},
    {"RewardEndGame", 0, "Currency", R"(["0,Gold,1,2"])", "at least 1"},
    {"RewardEndGame", 0, "UnitCard", R"(["20,100"])", "from 0 to 5"},
    {"RewardEndGame", -1, "", "", "each chapter", "RewardEndGame.json: rows/*/ChapterID"},

    {"Chest", 0, "Type", R"("Wooden")", "a ChestType"},
    {"Chest", 0, "MaxSpecial", "5", "no table Chest0S"},
    {"Chest", 1, "TimeFree", "86400", "24 hours"},
    {"Chest0", 0, "ID", R"("SilverKey")", "Gold or Gem"},
    {"Chest0", 0, "RateRarity", "[0.5, 0.3]", "sum to 1"},
    {"Chest0", 1, "AboutAmount", R"(["9-5"])", "at least 9"},
    {"Chest1", -1, "RateNew", "[]", "as long as RateRarity"},
    {"Ally", 30, "Rarity", "2", "no card has rarity 3", "Chest1S.json: rows/3/RateRarity"},
    {"Gem", 0, "Tag", "2", "PackageTag"},
    {"Offer", 0, "Chapter", "6", "from -1 to 5"},
    {"Offer", 0, "Time", "172800", "24 hours"},

    {"PlayerQuest", 0, "Type", R"("Slay_Dragon")", "known type"},
    {"PlayerQuest", 0, "Param", R"("1,30")", "from 1 to"},
    {"PlayerQuest", 3, "Goal", "5000", "no player can"},
    {"PlayerQuest", 4, "Param", R"("6")", "from 2 to 5"},
    {"PlayerQuest", 7, "Goal", "8", "beyond 7"},
    {"PlayerQuest", 3, "Type", R"("Play_Battle")", "has no loader"},
    {"PlayerQuest", 2, "Desc", R"("Quest/MergeTower")", "placeholder {1}"},
    {"DailyQuest", 0, "Type", R"("Win_Battle")", "must be a ChapterVictoryGoal"},
    {"DailyQuest", -1, "Id", "9", "navigation links"},
    {"Achievement", 1, "Goal", "1", "tier before"},
    {"Achievement", -1, "Id", "0", "a whole number from"},

    {"SoundAnimation", 0, "Paths", "[]", "no clip"},
    {"SoundAnimation", 0, "Paths", R"(["Audio/Battle/Nothing"])", "a clip that exists"},
    {"SoundAnimation", 0, "Rate", "50", "a chance"},
    {"SoundAnimation", 0, "", "", R"(lacks the cue "BuyTower")", "SoundAnimation.json: rows/*/Animation"},
};

// Builds the row's JSON anew with one value replaced and the others in their order. A column that
// the row does not have changes nothing, and neither does an empty name.
std::string WithCell(const Engine::Json& row, std::string_view column, std::string_view value) {
    std::vector<std::string> cells;
    for (const Engine::Json::Member& cell : row.Members()) {
        cells.push_back(fmt::format(R"("{}": {})", cell.key, cell.key == column ? value : cell.value.Dump()));
    }
    return fmt::format("{{{}}}", fmt::join(cells, ", "));
}

/// Only what the table rules read, so that each run is short; what the other rules then miss is of no interest.
class TableRules : public Shell {
protected:
    // `Run` starts in the test's folder, so the target's full path is kept in a variable before
    // the cd into the content. -L copies the files behind the links, so the tables can be
    // rewritten without touching the originals.
    TableRules() {
        Run(R"(mkdir copy && copy=$PWD/copy && cd "$BUILD/content" && cp -rL tables terms fonts audio languages.json "$copy")");
        Run(R"(mkdir copy/templates && cp -rL "$BUILD/content/templates/Managers" "$BUILD/content/templates/Quests" copy/templates)");
    }

    // Reads from the copy, which holds the shipped rows whenever `FaultsWith` is not running.
    std::vector<Engine::Json> ReadRows(const std::string& table) const {
        return Engine::Json::Parse(Engine::ReadFile(PathOf(FileOf(table))), table)["rows"].Items();
    }

    /// What `check-content` prints while the table has these rows.
    std::vector<std::string> FaultsWith(const std::string& table, const std::vector<std::string>& rows) const {
        // The old text is kept to be written back below, byte for byte, before the result is
        // returned.
        const std::string shipped = Engine::ReadFile(PathOf(FileOf(table)));
        Write(FileOf(table), fmt::format(R"({{"rows": [{}]}})", fmt::join(rows, ",\n")));
        const Result result = Run("check-content --content copy");
        Write(FileOf(table), shipped);
        return result.output;
    }

private:
    static std::string FileOf(const std::string& table) { return "copy/tables/" + table + ".json"; }
};

} // namespace

TEST_F(TableRules, EachBrokenRule_NamesItsTableRowAndColumn) {
    // Without a change there must be no fault in the tables, or the faults found below could not
    // be put down to the changes. ASSERT stops the test here if there is one. Lines about other
    // folders are allowed, since the copy lacks most of them.
    ASSERT_THAT(Run("check-content --content copy").output, Each(Not(StartsWith("tables"))));

    for (const Break& change : Breaks) {
        const std::vector<Engine::Json> shipped = ReadRows(change.table);
        // A negative row counts back from the end: -1 in a table of 20 rows gives 20 - 1 = 19, the
        // last. The fault names this position, not the negative number.
        const auto position = change.row < 0 ? std::ssize(shipped) + change.row : change.row;
        std::vector<std::string> rows;
        for (const Engine::Json& row : shipped) {
            // The size of `rows` before the call is the index of the row being added, so only the
            // chosen row is rewritten.
            rows.push_back(std::ssize(rows) == position ? WithCell(row, change.column, change.value) : row.Dump());
        }
        // `WithCell` left the row unchanged, as no column has an empty name; here it is taken out.
        if (change.column.empty()) {
            rows.erase(rows.begin() + position);
        }

        const std::string cell = fmt::format("{}.json: rows/{}/{}", change.table, position, change.column);
        const std::string place = "tables/" + (change.place.empty() ? cell : change.place);
        // Other faults may appear beside the expected one, because a changed value can break more
        // than one rule.
        EXPECT_THAT(FaultsWith(change.table, rows), Contains(AllOf(StartsWith(place), HasSubstr(change.fault))));
    }
}

// These rules look at several cells or rows together, so the whole table is replaced by a single
// row or by none.
TEST_F(TableRules, FaultsOfSeveralCellsTogether_AreFoundToo) {
    const std::string rareDrop =
        R"({"Type": "Currency", "ID": "Gem", "AboutAmount": ["1-2"], "RateItem": 0.5, "RateRarity": [1], "RateNew": []})";
    // The only drop has a "RateItem" of 0.5, so the chest could turn out empty.
    EXPECT_THAT(FaultsWith("Chest0", {rareDrop}), Contains(HasSubstr("rows/*/RateItem: one drop must be certain")));

    // All five lanes have a 1, so none is left open at the start.
    const std::string closedLanes = R"({"ChapterID": 0, "Lane0": 1, "Lane1": 1, "Lane2": 1, "Lane3": 1, "Lane4": 1})";
    EXPECT_THAT(FaultsWith("UnlockLane", {closedLanes}), Contains(HasSubstr("rows/0/Lane0: no lane is open")));
    EXPECT_THAT(FaultsWith("Chapter3", {}),
                Contains(HasSubstr("Chapter3.json: rows/*/WaveId: the chapter has no wave")));
}
