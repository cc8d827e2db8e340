/*
 * Checks the tables of everything that fights or is built: allies, towers, enemies, heroes and
 * fences. Allies and enemies share CheckFighter, and most kinds also share CheckOwnTemplate; the
 * rest is the rule of each kind, such as tags for enemies or names for cards. CheckUnits runs
 * these on the rows, then adds what no single row can show: that each type has all its levels, and
 * that the first hero and fence exist.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "engine/render/Sprite.h"
#include "framework/core/Constant.h"
#include "framework/types/TowerType.h"

namespace CheckContent {
namespace {

constexpr int FirstEliteLevel = 5;
constexpr int LastEliteLevel = 6;

void CheckOwnTemplate(const Row& row) {
    const Phrase prefab(row, "Prefab");
    // The search starts at the top of the row's own table, so of two rows with one template the
    // later is reported. Other tables are not searched.
    const Row* first =
        row.GetTable().FindFirst([&](Row& other) { return other.Get<std::string>("Prefab") == prefab.Text(); });
    prefab.Expect(!prefab.Text().empty() && first == &row, "a template that no other row has");
}

void CheckFighter(const Row& unit) {
    ExpectPositive<int>(unit, "Dmg");
    ExpectPositive<int>(unit, "Hp");
    for (const char* column : {"MoveSpeed", "AtkSpeed", "AtkRange"}) {
        ExpectPositive<float>(unit, column);
    }
    for (const char* column : {"MoveSpeedNoise", "AtkRangeNoise"}) {
        Expect(!unit.Get<Floats>(column).empty(), unit, column, "needs an entry to draw; [0] is no noise");
    }
    // Zero is allowed here, unlike the stats above.
    ExpectBetween(unit, "WoodGain", 0);
    CheckOwnTemplate(unit);
}

void CheckAlly(const Row& ally) {
    CheckFighter(ally);
    // The rarity itself is not used; the call is there to have the cell read.
    RarityOf(ally);
    // Only level 0 is a card that needs a name and a description. The merged levels of the type
    // have rows too, but no texts are asked of them.
    if (ally.Get<int>("Id") == 0) {
        ExpectTerm(ally, "Type", "ActorName/Ally" + UnitKey(ally));
        ExpectTerm(ally, "Type", "ActorDesc/Ally" + UnitKey(ally));
    }
}

/// Item slots show a card by this picture.
void CheckCardIcon(const Row& ally) {
    const std::string icon = "UnitIcon/Ally" + UnitKey(ally);
    // The test of the Id comes first, so no picture is looked up for merged levels.
    Expect(ally.Get<int>("Id") != 0 || Engine::Sprite::Find(icon), ally, "Type", "its card lacks the icon art/{}.svg",
           icon);
}

void CheckTower(const Row& tower) {
    Phrase(tower, "Rarity").As<Rarity>();
    ExpectPositive<int>(tower, "WoodCost");
    ExpectPositive<float>(tower, "SpawnCooldown");
    CheckOwnTemplate(tower);
}

void CheckEveryLevelExists(std::string_view table, TowerType type) {
    // The highest level is included: with a maximum of 4 a type needs five rows, and type 3 is
    // looked up as "30" to "34".
    for (int level = 0; level <= Constant::MAX_TOWER_LEVEL_MERGE; ++level) {
        ExpectSomeRow(FindUnit(table, fmt::format("{}{}", static_cast<int>(type), level)), table, "Id",
                      fmt::format("type {} lacks level {}", static_cast<int>(type), level));
    }
}

/// The cards that chapters unlock are announced with fixed animations.
void CheckUnlockedCard(std::string_view card, std::string_view tag) {
    // A card that is not in the table passes here, as this rule is about its tag alone.
    if (const Row* ally = FindUnit("Ally", card)) {
        Expect(HasTag(*ally, tag), *ally, "Tags", R"(card "{}" is announced as the {})", card, tag);
    }
}

/// A wave announces bosses and elites by their numbers, and the battle counts them by their tags.
void CheckEnemy(const Row& enemy) {
    CheckFighter(enemy);
    const int level = ExpectBetween(enemy, "Id", 0);
    const bool isBoss = ExpectBetween(enemy, "Type", 0) == BossType;
    // Being a boss goes first: a boss with Id 5 is not an elite, while another enemy with Id 5 or
    // 6 is. Ids 4 and 7 are ordinary.
    const bool isElite = !isBoss && level >= FirstEliteLevel && level <= LastEliteLevel;
    Expect(HasTag(enemy, "Enemy"), enemy, "Tags", R"(lacks "Enemy")");
    // Comparing for equality works both ways: a boss without the tag fails, and so does another
    // enemy that has it.
    Expect(HasTag(enemy, "Boss") == isBoss, enemy, "Tags", R"("Boss" is for type {}, and for no other)", BossType);
    Expect(HasTag(enemy, "Elite") == isElite, enemy, "Tags", R"("Elite" is for levels {} and {}, and for no other)",
           FirstEliteLevel, LastEliteLevel);
    if (isBoss) {
        ExpectTerm(enemy, "Id", fmt::format("ActorName/{},{}", BossType, level));
        ExpectTerm(enemy, "Id", fmt::format("ActorDesc/{},{}", BossType, level));
    }
}

void CheckHero(const Row& hero) {
    // The Id is tied to the position, so the texts are numbered by row: the first hero needs
    // "ActorName/0" and "ActorDesc/0".
    const int id = ExpectPosition(hero, "Id");
    ExpectTerm(hero, "Id", fmt::format("ActorName/{}", id));
    ExpectTerm(hero, "Id", fmt::format("ActorDesc/{}", id));
    Phrase(hero, "Rarity").As<Rarity>();
    for (const char* column : {"Dmg", "AtkSpeed", "Cooldown"}) {
        ExpectPositive<float>(hero, column);
    }
    CheckOwnTemplate(hero);
}

void CheckFence(const Row& fence) {
    const Phrase name(fence, Row::NameColumn);
    // Position, Level and row name must agree: the fourth row has Level 3 and the name "3".
    name.Expect(name.Text() == std::to_string(ExpectPosition(fence, "Level")), "the level");
    ExpectPositive<int>(fence, "Hp");
}

} // namespace

void CheckUnits(Report& report) {
    CheckRows(report, "Ally", CheckAlly);
    CheckRows(report, "Ally", CheckCardIcon);
    CheckRows(report, "Tower", CheckTower);
    CheckRows(report, "Enemy", CheckEnemy);
    CheckRows(report, "Hero", CheckHero);
    CheckRows(report, "Defence", CheckFence);
    for (const auto& type : Engine::EnumMembers<TowerType>) {
        // None is a member of the enum but stands for no unit, so it has no levels to look for.
        if (type.value != TowerType::None) {
            CheckAcrossRows(report, [&] { CheckEveryLevelExists("Ally", type.value); });
            CheckAcrossRows(report, [&] { CheckEveryLevelExists("Tower", type.value); });
        }
    }
    CheckAcrossRows(report, [] { CheckUnlockedCard("20", "ShieldBearer"); });
    CheckAcrossRows(report, [] { CheckUnlockedCard("30", "Mage"); });
    // CheckHero ties the Id to the position, so any row at all means that there is a hero 0. The
    // same holds for the fences below.
    CheckAcrossRows(report, [] { ExpectSomeRow(!RowsOf("Hero").empty(), "Hero", "Id", "there is no hero 0"); });
    CheckAcrossRows(report,
                    [] { ExpectSomeRow(!RowsOf("Defence").empty(), "Defence", "Level", "there is no level 0"); });
}

} // namespace CheckContent
