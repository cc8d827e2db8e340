/*
 * Writes table rows as JSON, builds the Database from them and compares the records that come out,
 * or the error that names the faulty cell. The fixture's base class empties the tables first, so a
 * test sees just the rows it writes, and it must write them before BuiltDatabase reads them. Later
 * changes to a file need a Reload of the repository, and a table that was already built is kept
 * through further calls of Init. The last test leaves the tables as they are in the game's
 * content.
 */
#include "TablesTest.h"
#include "engine/tables/TableRepository.h"

#include <set>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pointee;
using testing::Property;

// Compares the reward's type and then its whole parameter list in order. The type is not repeated
// among the parameters: "Currency;Gem;100" is matched by Currency with "Gem" and "100".
template <class... Params>
auto IsLoot(LootType type, Params... params) {
    return AllOf(Property(&LootParams::LootType, type), Property(&LootParams::Params, ElementsAre(params...)));
}

class DatabaseTest : public TablesTest {
protected:
    // The text in more lands behind the last column, so it must bring its own leading comma.
    // Doubled braces are fmt's escape for a single one.
    static std::string UnitRow(int type, int id, std::string_view more = "") {
        return fmt::format(R"({{"Type": {}, "Id": {}, "Tags": ["Melee"], "Dmg": 7, "Hp": 40, "MoveSpeed": 1.5,
                                "AtkSpeed": 2.5, "AtkRange": 3.5, "MoveSpeedNoise": [0.25], "AtkRangeNoise": [0.5],
                                "IsAoe": true, "WoodGain": 9, "Prefab": "Unit"{}}})",
                           type, id, more);
    }

    // The params text becomes the inside of the JSON array, quotes included, so an empty text
    // gives an ability with an empty Params list.
    static std::string AffixRow(int id, std::string_view params = R"("Stat", "Hp")") {
        return fmt::format(R"({{"Id": {}, "Name": "name", "Desc": "desc", "Icon": "icon", "Rarity": "Rare",
                                "StartChapterLvl": 4, "MaxStack": 5, "IsSpecial": true, "Tags": ["Ally"],
                                "Params": [{}]}})",
                           id, params);
    }

    // The goal is repeated in the type, the description and the reward, which shows from which row
    // a merged record took each part. The blank in "Stamina; 10" is deliberate input: the
    // parameter is expected back as "10".
    static std::string QuestRow(int id, int goal, std::string_view more = "") {
        return fmt::format(R"({{"Id": {0}, "Type": "type{1}", "Desc": "desc{1}", "Active": true, "Goal": {1},
                                "Param": "param", "LootParams": ["Stamina; {1}"]{2}}})",
                           id, goal, more);
    }

    // The type is pasted in without escaping, so a caller can pass JSON escapes such as \n through
    // to the parser. KeyMoney is a column without a counterpart in ChestData, and its presence
    // must not disturb the build.
    static std::string ChestRow(std::string_view type) {
        return fmt::format(
            R"({{"Type": "{}", "Cost": 80, "TimeFree": 3600, "ShowAds": true, "MaxSpecial": 5, "KeyMoney": 9}})", type);
    }

    static std::string Join(const std::vector<std::string>& rows) {
        std::string text;
        for (const std::string& row : rows) {
            text += (text.empty() ? "" : ",") + row;
        }
        return text;
    }
};

// FieldsAre needs one matcher for each member in order of declaration, so adding a member to such
// a record stops this from compiling until the test covers it. Neighbouring numbers in a row
// differ, so that swapped columns show up.
TEST_F(DatabaseTest, FightersAndChapters_HoldEveryCellOfTheirRow) {
    WriteRows("Ally", UnitRow(2, 0, R"(, "Rarity": 3)"));
    WriteRows("Enemy", UnitRow(100, 3));
    WriteRows("Tower", R"({"Type": 3, "Id": 1, "Tags": ["Tower"], "Rarity": "Epic", "WoodCost": 10,
                           "SpawnCooldown": 4.5, "Prefab": "Tower"})");
    WriteRows("Hero", R"({"Id": 6, "Name": "name", "Desc": "desc", "Rarity": "Rare", "Dmg": 1, "AtkSpeed": 2,
                          "SkillMul": 3, "Cooldown": 4, "Gem": 5, "CanBuy": true, "Tags": ["Hero"], "Prefab": "Hero"})");
    WriteRows("Chapter", R"({"Id": 2, "Name": "name", "StartWood": 30, "TowerIds": ["00"], "MaxBuilding": 8, "iHp": 1.5,
                             "iDmg": 2.5, "iReflectDmg": 0.5, "MapPrefab": "Map"})");
    const Database& data = BuiltDatabase();

    // Units are keyed by type and id written one after the other: type 100 and id 3 make "1003".
    EXPECT_THAT(data.Enemy().GetData("1003"),
                Pointee(FieldsAre(100, 3, ElementsAre("Melee"), 7, 40, 1.5f, 2.5f, 3.5f, ElementsAre(0.25f),
                                  ElementsAre(0.5f), true, 9, "Unit")));
    EXPECT_THAT(data.Ally().GetData("20"), Pointee(AllOf(Field(&AllyData::Hp, 40), Field(&AllyData::rarity, 3))));
    EXPECT_THAT(data.Tower().GetData("31"), Pointee(FieldsAre(3, 1, ElementsAre("Tower"), "Epic", 10, 4.5f, "Tower")));
    EXPECT_THAT(data.Hero().GetData(6),
                Pointee(FieldsAre(6, "name", "desc", "Rare", 1, 2, 3, 4, 5, true, ElementsAre("Hero"), "Hero")));
    EXPECT_THAT(data.Chapter().GetData(2),
                Pointee(FieldsAre(2, "name", 30, ElementsAre("00"), 8, 1.5f, 2.5f, 0.5f, "Map")));

    // The row's key is "20", so its type alone finds nothing. GetData answers an unknown key with
    // null, whereas indexing the table throws and does not insert an entry.
    EXPECT_EQ(data.Ally().GetData("2"), nullptr);
    EXPECT_THAT([&] { data.Ally().allyTable["2"]; }, FailsWith(R"(no ally "2")"));
}

TEST_F(DatabaseTest, GoodsAndRewards_HoldEveryCellOfTheirRow) {
    WriteRows("Chest", ChestRow("Golden"));
    WriteRows("Gem", R"({"Id": 4, "Price": 0.5, "Quantity": 80, "Tag": 1, "Product": ""},
                        {"Id": 1, "Price": 2, "Quantity": 500, "Tag": -1, "Product": ""})");
    WriteRows("Gold", R"({"Id": 2, "Price": 60, "Quantity": 1000, "Tag": 0})");
    WriteRows("Offer", R"({"Id": 1, "Chapter": -1, "Cost": 2, "Price": 3, "Sale": 4, "XValue": 5, "Limit": 6,
                           "LootParams": ["Currency;Gem;100", "Stamina;5"], "Time": 7, "Product": "pack"})");
    WriteRows("DailyQuest", QuestRow(3, 10));
    WriteRows("PlayerQuest", QuestRow(0, 20, R"(, "Priority": 8)"));
    WriteRows("DailyReward", R"({"Id": 6, "LootParams": []})");
    WriteRows("OfflineReward", R"({"Id": 1, "LootParams": ["Stamina;1"]})");
    WriteRows("RewardEndGame", R"({"ChapterID": 2, "Currency": ["5,Gold,10,20"], "UnitCard": ["1,100"]})");
    const Database& data = BuiltDatabase();

    EXPECT_THAT(data.Chest().GetData(ChestType::Golden), Pointee(FieldsAre(ChestType::Golden, 80, 3600, true, 5)));
    // The list keeps the order of the rows and is not sorted by Id, so 4 stays ahead of 1. The Tag
    // numbers 1, -1 and, for gold below, 0 become Best, None and Hot.
    EXPECT_THAT(data.Gem().lst,
                ElementsAre(FieldsAre(4, 0.5f, 80, PackageTag::Best), FieldsAre(1, 2, 500, PackageTag::None)));
    EXPECT_THAT(data.Gold().lst, ElementsAre(FieldsAre(2, 60, 1000, PackageTag::Hot)));
    // Shows both shapes of reward, with two parameters and with one.
    const auto contents = ElementsAre(IsLoot(LootType::Currency, "Gem", "100"), IsLoot(LootType::Stamina, "5"));
    EXPECT_THAT(data.Offer().dic[1], FieldsAre(1, -1, 2, 3, 4, 5, 6, contents, 7, "pack"));
    EXPECT_THAT(data.DailyQuest().GetData(3), Pointee(FieldsAre(3, "type10", "desc10", true, 10, "param",
                                                                ElementsAre(IsLoot(LootType::Stamina, "10")))));
    // Id 0 is an ordinary key and must not be taken for a missing one.
    EXPECT_THAT(data.PlayerQuest().GetData(0), Pointee(Field(&PlayerQuestData::Priority, 8)));
    EXPECT_THAT(data.DailyReward().GetData(6), Pointee(FieldsAre(6, IsEmpty())));
    EXPECT_THAT(data.OfflineReward().GetData(1), Pointee(FieldsAre(1, ElementsAre(IsLoot(LootType::Stamina, "1")))));
    // The end-of-game texts stay whole here and are not split at their commas. The record is found
    // by ChapterID.
    EXPECT_THAT(data.RewardEG().table[2], FieldsAre(2, ElementsAre("5,Gold,10,20"), ElementsAre("1,100")));
}

// The rows stand in the order 3, 1, 2 so that an Id and a position cannot be confused.
TEST_F(DatabaseTest, AnAbility_IsDrawnByIdAndNotByPosition) {
    WriteRows("ChapterAffix", Join({AffixRow(3, ""), AffixRow(1), AffixRow(2)}));
    const ChapterAffixTable& abilities = BuiltDatabase().ChapterAffix();

    std::set<const AffixData*> drawn;
    for (int draw = 0; draw < 100; ++draw) {
        drawn.insert(abilities.GetRandomAffixData());
    }
    // With three rows the draw yields the Ids 0, 1 and 2. Id 0 has no row and gives null, and Id 3
    // lies beyond the draw although its row comes first. If the odds are even, a hundred draws
    // miss one of the three with a chance of about 1 in 10^17.
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(nullptr, abilities.GetAffixData(1), abilities.GetAffixData(2)));

    EXPECT_THAT(abilities.FindAffixData(1), Pointee(FieldsAre(1, "name", "desc", "icon", "Rare", 4, 5, true,
                                                              ElementsAre("Ally"), ElementsAre("Stat", "Hp"))));
    // The type of an ability is the first entry of its Params. Ability 3 was written without any,
    // which the build accepts and this getter reports when it is called.
    EXPECT_EQ(abilities.GetAffixData(1)->AffixType(), "Stat");
    EXPECT_THAT([&] { abilities.GetAffixData(3)->AffixType(); }, FailsWith("ability 3 has no Params"));
    EXPECT_EQ(abilities.GetMaxStack(1), 5);
    // An Id without a row has a maximum stack of 0 and does not throw.
    EXPECT_EQ(abilities.GetMaxStack(0), 0);
    EXPECT_EQ(abilities.FindAffixData(7), nullptr);
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("Failed to find Affix 7")));
}

// A row whose Id is new opens an achievement and restarts the tier count, and a row with a known
// Id continues the running count. The goals 10, 20, 21, 22, 11, 12 therefore get the tiers 0, 0,
// 1, 2, 3, 4.
TEST_F(DatabaseTest, AchievementRows_BecomeTiersNumberedSinceTheLastNewId) {
    WriteRows("Achievement", Join({QuestRow(0, 10), QuestRow(1, 20), QuestRow(1, 21), QuestRow(1, 22), QuestRow(0, 11),
                                   QuestRow(0, 12)}));
    const AchievementTable& achievements = BuiltDatabase().Achievement();
    const auto tier = [](int id, int goal) { return FieldsAre(id, goal, "param", testing::SizeIs(1)); };

    EXPECT_EQ(achievements.Count(), 2);
    const AchievementData& together = achievements.achievementTable[1];
    // Type and description come from the achievement's first row, the one with goal 20. The later
    // rows add just their tiers.
    EXPECT_THAT(together, FieldsAre(1, "type20", "desc20", true, ElementsAre(tier(0, 20), tier(1, 21), tier(2, 22))));
    EXPECT_EQ(together.GetQuest(1)->Goal, 21);
    // There is no tier 3, so the last tier answers.
    EXPECT_EQ(together.GetQuest(3)->Goal, 22);

    const AchievementData& split = achievements.achievementTable[0];
    EXPECT_THAT(split.Quests, ElementsAre(tier(0, 10), tier(3, 11), tier(4, 12)));
    // Tiers are looked up by number and not by position. This achievement holds 0, 3 and 4, so
    // asking for 1 falls back to the last one, with goal 12, and not to the second, with goal 11.
    EXPECT_EQ(split.GetQuest(1)->Goal, 12);
}

// Cues are grouped by name and then keyed by Animation. The second GamePlay row for "Merge"
// replaces the first, while Archer's cue of the same name is left alone.
TEST_F(DatabaseTest, SoundCues_AreGroupedAndTheLaterRowWins) {
    WriteRows("SoundAnimation", R"({"name": "GamePlay", "Animation": "Merge", "Paths": ["old"], "Rate": 1},
                                   {"name": "Archer", "Animation": "Merge", "Paths": ["bow"], "Rate": 1},
                                   {"name": "GamePlay", "Animation": "Hurt", "Paths": [], "Rate": 1},
                                   {"name": "GamePlay", "Animation": "Merge", "Paths": ["a", "b"], "Rate": 0.5})");
    const auto& sounds = BuiltDatabase().Sound().soundTable;

    // Four rows leave two cues here: "Merge", written twice, and "Hurt", whose empty Paths are
    // accepted.
    EXPECT_EQ(sounds["GamePlay"].Count(), 2);
    // No row has a column for "audio", so that member keeps its default.
    EXPECT_THAT(sounds["GamePlay"]["Merge"], FieldsAre("Merge", ElementsAre("a", "b"), 0.5f, "audio"));
    EXPECT_THAT(sounds["Archer"]["Merge"].paths, ElementsAre("bow"));
    EXPECT_THAT([&] { sounds["Archer"]["Hurt"]; }, FailsWith(R"(no Archer sound "Hurt")"));
}

// The two enemies below differ in type and id, yet 1 with 12 and 11 with 2 both make the key
// "112", which is why they count as duplicates.
TEST_F(DatabaseTest, AFaultInTheData_NamesItsTableRowAndColumn) {
    struct Case {
        std::string table;
        std::string rows;
        std::string error;
    };
    // The raw string hands JSON the escape \n, which the parser turns into a real line break. The
    // message escapes it again and keeps 80 characters of the text: A, the two of \n and 77
    // letters. The long chest type is cut by the same count, 6 + 2 + 72.
    const std::string longSetting = fmt::format(R"({{"Name": "A\n{}", "Value": ""}})", std::string(200, 'a'));
    // In the order of building, since a table that has been built is kept.
    const Case cases[] = {
        {"General", R"({"Name": "A", "Value": ""}, {"Name": "A", "Value": ""})",
         R"(rows/1/Name: an earlier row is already the setting "A")"},
        // A table's text is quoted on one line and cut to fit it, here and in two of the chests below.
        {"General", Join({longSetting, longSetting}),
         R"(rows/1/Name: an earlier row is already the setting "A\n)" + std::string(77, 'a') + "…\""},
        {"Enemy", Join({UnitRow(1, 12), UnitRow(11, 2)}), R"(rows/1/Id: an earlier row is already the enemy "112")"},
        {"Chest", ChestRow("Wooden"), R"(rows/0/Type: expected "Silver" or "Golden", found "Wooden")"},
        {"Chest", ChestRow(R"(Wooden\u001b[2J)"),
         R"(rows/0/Type: expected "Silver" or "Golden", found "Wooden\x1b[2J")"},
        {"Chest", ChestRow(R"(Silver\n)" + std::string(200, 'W')),
         R"(rows/0/Type: expected "Silver" or "Golden", found "Silver\n)" + std::string(72, 'W') + "…\""},
        {"Chest", Join({ChestRow("Silver"), ChestRow("Silver")}),
         R"(rows/1/Type: an earlier row is already the chest "Silver")"},
        {"DailyReward", R"({"Id": 0, "LootParams": ["Stamina;1", "Gold;5"]})",
         R"(rows/0/LootParams/1: the reward "Gold;5")"},
    };
    for (const Case& fault : cases) {
        WriteRows(fault.table, fault.rows);
        // Makes the repository read the files again, or it would go on with the rows of the
        // previous case. A table whose build failed is not kept, so several cases in a row can use
        // the same one.
        Engine::TableRepository::Get().Reload();
        EXPECT_THAT(BuiltDatabase, FailsWith(fmt::format("tables/{}.json: {}", fault.table, fault.error)));
        // Removes this fault from the file, since otherwise the next Init would stop here before
        // it reached the next case's table.
        WriteRows(fault.table, "");
    }
}

// Enemy is built before Chest, so a faulty chest lets Init fail half-way with the enemies already
// in place.
TEST_F(DatabaseTest, Records_StayWhereTheyAreThroughEveryLaterInit) {
    WriteRows("Enemy", UnitRow(1, 0));
    WriteRows("Chest", ChestRow("Wooden"));
    Database& data = *Database::S();
    EXPECT_THAT([&] { data.Enemy(); }, FailsWith("EnemyTable is needed before Database::Init"));

    EXPECT_THROW(data.Init(), Engine::Error);
    // The table built before the failure can be used, while the one that failed still throws
    // below.
    const EnemyData* enemy = data.Enemy().GetData("10");
    EXPECT_THROW(data.Chest(), Engine::Error);

    WriteRows("Chest", ChestRow("Silver"));
    Engine::TableRepository::Get().Reload();
    // Builds the chests that were missing and must leave the enemies where they are, because
    // callers hold pointers to the records.
    data.Init();
    const ChestData* chest = data.Chest().GetData(ChestType::Silver);
    data.Init();
    EXPECT_EQ(data.Enemy().GetData("10"), enemy);
    // Without NotNull, two failed lookups would compare equal and pass.
    EXPECT_THAT(data.Chest().GetData(ChestType::Silver), AllOf(testing::NotNull(), chest));
}

using ShippedTablesTest = GameTest;

// This fixture is GameTest itself, so the tables are not emptied and the real rows go through
// every check made while building.
TEST_F(ShippedTablesTest, EveryTypedTable_Builds) {
    EXPECT_NO_THROW(Database::S()->Init());
}

} // namespace
