/*
 * Checks what the factory gives allies, enemies, towers and the fence when it creates them: base
 * stats from the database, chapter factors, abilities matched by tags, and a price and tower
 * choice taken from the deck. The tests arrange the player's save or battle record first, start
 * the battle, and then create units directly or by buying. Several expected values are computed
 * from the shipped tables, so rebalancing those does not break them.
 */
#include "battle/units/factory/ActorFactory.h"

#include "battle/ChapterTest.h"

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::StartsWith;

namespace {

// Keys of the abilities used below, both in the recorded affixes and in Pick.
constexpr int HeartyStew = 1;
constexpr int ThickLogs = 2;
constexpr int MusterHorn = 3;
constexpr int Haggler = 5;
constexpr int GiantSlayer = 13;

class ActorFactoryTest : public ChapterTest {
protected:
    static ActorFactory& Factory() { return Mode().ActorFactory(); }
    static GridNodeBase& Cell() { return *Mode().Grid2D().GetNode(0, 1); }
    static std::size_t Modifiers(const Actor& actor, std::string_view stat) {
        return actor.Stat().GetModifiers(stat).size();
    }
};

TEST_F(ActorFactoryTest, Ally_GrowsWithEveryLevelOfItsCardFromTheSecondOn) {
    StartBattle();
    const auto hp = static_cast<float>(Database::S()->Ally().GetData("01")->Hp);
    const float growth = Database::S()->General().Float(ConfigKey::AllyHpMulPerLevel);

    // The second number is the count of growth steps. Level 1 has none, but level 2 already has
    // two, so the count equals the level from there on.
    for (const auto& [level, steps] : {std::pair(1, 0.0f), {2, 2.0f}, {3, 3.0f}}) {
        // The level changes after the battle has started, so the factory must read it at each
        // creation and not keep an earlier value.
        Player().Asset.GetTroop("00")->level = level;
        EXPECT_EQ(Factory().CreateAllyUnit(0, 1, {}).Stat().GetBaseValue("Hp"), hp * (1.0f + growth * steps));
    }
}

TEST_F(ActorFactoryTest, Enemy_TakesItsChaptersFactorsItsTagsAndOneOfItsNoises) {
    Player().ChapterBag.CurrentChapter = 2;
    StartBattle();
    const EnemyData& row = *Database::S()->Enemy().GetData("00");
    const Actor& enemy = Factory().CreateEnemyUnit(0, 0, {3.0f, 1.0f});

    EXPECT_EQ(enemy.Position(), Engine::Vec2(3.0f, 1.0f));
    EXPECT_TRUE(enemy.AI() && enemy.Spawner() && enemy.Tagger().HasTags(row.Tags));
    EXPECT_EQ(enemy.Stat().GetBaseValue("Hp"), static_cast<float>(row.Hp) * Mode().ChapterData().iHp);
    EXPECT_EQ(enemy.Stat().GetBaseValue("Damage"), static_cast<float>(row.Dmg) * Mode().ChapterData().iDmg);
    // Dividing out the row's speed leaves the noise as a fraction: 1.1 times the speed gives 0.1.
    // The division rounds, hence the tolerance below.
    const float noise = enemy.Stat().GetBaseValue("MoveSpeed") / row.MoveSpeed - 1.0f;
    EXPECT_THAT(row.MoveSpeedNoise, Contains(testing::FloatNear(noise, 1e-5f)));
}

TEST_F(ActorFactoryTest, Abilities_GoToThoseWhoCarryAllTheirTags) {
    Record().Affixes = {{HeartyStew, {1, 3}}, {ThickLogs, {1}}, {Haggler, {1}}, {GiantSlayer, {1}}};
    StartBattle();

    EXPECT_EQ(Modifiers(Factory().CreateAllyUnit(0, 0, {}), "Hp"), 2u);
    EXPECT_EQ(Modifiers(Factory().CreateEnemyUnit(0, 0, {}), "Hp"), 0u);
    EXPECT_EQ(Modifiers(Factory().CreateEnemyUnit(100, 0, {}), "Hp"), 1u);
    // The fence must get no "Hp" modifier, although others do; its one modifier sits on "MaxHp".
    EXPECT_EQ(Modifiers(TheFence(), "Hp"), 0u);
    EXPECT_EQ(Modifiers(TheFence(), "MaxHp"), 1u);
}

TEST_F(ActorFactoryTest, ReusedTower_HasEachAbilityOnce) {
    StartBattle();
    Pick(MusterHorn);
    Tower& first = Factory().CreateTowerById(Cell(), 1, 2);
    Step();
    // One pick precedes the tower and one reaches it while it stands, so both paths of handing out
    // an ability are involved.
    Pick(MusterHorn);
    const float cooldown = first.Stat().GetValue("CdMod");
    first.Destroy();

    const Tower& again = Factory().CreateTowerById(Cell(), 1, 2);
    // The same address proves that the tower came back from the pool. Modifiers kept from its
    // former life would then add to the two it is given anew.
    ASSERT_EQ(&again, &first);
    EXPECT_EQ(Modifiers(again, "CdMod"), 2u);
    EXPECT_EQ(again.Stat().GetValue("CdMod"), cooldown);
}

TEST_F(ActorFactoryTest, Deck_SetsThePriceAndTheTowersThatCanBeBought) {
    // Takes card "00" out of the deck and brings "30" in, which leaves "10" and "30" to set the
    // average price and the choice.
    Player().Asset.GetTroop("00")->war = CardSave::NoSlot;
    Player().Asset.GetTroop("30")->NewUnlock(0);
    StartBattle();
    for (int bought = 0; bought < 14; ++bought) {
        Buy();
    }

    const TowerTable& rows = Database::S()->Tower();
    EXPECT_EQ(Mode().TowerAvgCostBuy->Value(),
              static_cast<float>(rows.GetData("10")->WoodCost + rows.GetData("30")->WoodCost) / 2.0f);
    EXPECT_THAT(Towers(), Each(AnyOf(StartsWith("10"), StartsWith("30"))));
    EXPECT_THAT(Towers(), testing::IsSupersetOf({StartsWith("10"), StartsWith("30")}));

    // Emptied after the battle has begun, because a factory without a card already fails in its
    // constructor.
    Player().Asset.troops.clear();
    EXPECT_THAT([] { ActorFactory{Mode()}; }, FailsWith("at least one card"));
}

} // namespace
