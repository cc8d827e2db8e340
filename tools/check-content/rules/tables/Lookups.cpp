/*
 * Finds rows of other tables and derives from them what a rule needs to know, such as the last
 * wave of a chapter or the highest level of a card. Lookups that return a reference fail with the
 * table and column when the row is absent, while FindUnit leaves a null to its caller. Nothing is
 * cached: each call reads the tables again.
 */
#include "check-content/rules/tables/Lookups.h"

#include "data/settings/ConfigKey.h"

#include <algorithm>

namespace CheckContent {

const Row& SettingRow(std::string_view key) {
    const Row* row = TableNamed("General").FindFirst([&](Row& other) { return other.Get<std::string>("Name") == key; });
    ExpectSomeRow(row, "General", "Name", fmt::format(R"(the setting "{}" is missing)", key));
    return *row;
}

Phrase Setting(std::string_view key) {
    return {SettingRow(key), "Value"};
}

std::string UnitKey(const Row& unit) {
    return fmt::format("{}{}", unit.Get<int>("Type"), unit.Get<int>("Id"));
}

// Compares whole keys, and the first match wins. Keys have no separator, so a caller that must
// tell type 1 at level 11 from type 11 at level 1 has to check the row's Type too.
const Row* FindUnit(std::string_view table, std::string_view key) {
    return TableNamed(table).FindFirst([&](Row& unit) { return UnitKey(unit) == key; });
}

bool HasTag(const Row& row, std::string_view tag) {
    return std::ranges::count(row.Get<Texts>("Tags"), tag) > 0;
}

std::vector<Row*> Cards() {
    return RowsOf("Ally", [](Row& ally) { return ally.Get<int>("Id") == 0; });
}

Rarity RarityOf(const Row& card) {
    // The range is checked before the conversion, so a number beyond Legendary fails at its cell
    // and never becomes a Rarity without a name.
    return Rarity{ExpectBetween(card, "Rarity", 0, static_cast<int>(Rarity::Legendary))};
}

int HighestCardLevel(Rarity rarity) {
    const Phrase costs = Setting(fmt::format("{}{}", ConfigKey::CardToUpgrade, static_cast<int>(rarity)));
    // The entries are counted, not read: a setting of "1,5,20" makes 3 the highest level.
    return static_cast<int>(costs.Split(',').size());
}

int ChapterCount() {
    return TableNamed("Chapter").RowCount();
}

std::string WaveTableOf(int chapter) {
    return fmt::format("Chapter{}", chapter);
}

int LastWaveOf(int chapter) {
    // Starting below the first wave lets an empty table show itself, as -1 survives the loop. Rows
    // may stand in any order: the waves 0, 2, 1, 1 give 2.
    int last = -1;
    for (const Row* turn : RowsOf(WaveTableOf(chapter))) {
        last = std::max(last, turn->Get<int>("WaveId"));
    }
    ExpectSomeRow(last >= 0, WaveTableOf(chapter), "WaveId", "the chapter has no wave");
    return last;
}

const Row& LanesOf(int chapter) {
    const Row* lanes =
        TableNamed("UnlockLane").FindFirst([&](Row& row) { return row.Get<int>("ChapterID") == chapter; });
    ExpectSomeRow(lanes, "UnlockLane", "ChapterID", fmt::format("chapter {} has no lanes", chapter));
    return *lanes;
}

std::string LaneColumn(int lane) {
    return fmt::format("Lane{}", lane);
}

int CountLanesOpenAtStart(const Row& lanes) {
    int count = 0;
    for (int lane = 0; lane < LaneCount; ++lane) {
        count += lanes.Get<int>(LaneColumn(lane)) == 0 ? 1 : 0;
    }
    return count;
}

} // namespace CheckContent
