/*
 * Checks stat affixes from their text parameters to their effect on an actor. ChapterAffixFactory
 * stores the picks in order and tells its listeners, while AffixFactory makes affixes through
 * registered creators. Both read the same parameter lists, but they differ in how they treat
 * faulty ones.
 */
#include "battle/affixes/AffixFactory.h"
#include "battle/affixes/ChapterAffixFactory.h"
#include "battle/units/parts/ICharacterStat.h"
#include "support/GameTest.h"

using Core::StatModType;
using testing::ElementsAre;

namespace {

using Params = std::vector<std::string>;

// In order: the kind, the stat, the modifier type, and the lowest and highest value. A stack of 1
// yields 0.1 and a stack of 3 yields 0.3.
const Params Sturdy = {"Stat", "MaxHp", "PercentAdd", "0.1", "0.3"};

class AffixTest : public GameTest {
protected:
    ChapterAffixFactory m_Store;
};

TEST_F(AffixTest, Picks_KeepTheirOrderAndCountTheirStacks) {
    std::vector<int> heard;
    m_Store.AddListener({this, [&heard](int id) { heard.push_back(id); }});

    EXPECT_EQ(m_Store.AddAffix(7, Sturdy, 1)->Value(), 0.1f);
    m_Store.AddAffix(2, Sturdy, 1);
    const StatAffix& special = *m_Store.AddAffix(7, Sturdy, 3);

    EXPECT_EQ(special.Value(), 0.3f);
    EXPECT_EQ(special.Modifier().Order(), 100);
    EXPECT_EQ(m_Store.Affixes().front().id, 7);
    // Stacks of one id add up over its picks, 1 + 3 = 4, and an id that was never picked counts 0.
    EXPECT_EQ(m_Store.CountStackAffix(7), 4);
    EXPECT_EQ(m_Store.CountStackAffix(9), 0);

    // Clear drops the listeners as well as the picks: the id 2 added next is missing from the
    // heard list.
    m_Store.Clear();
    m_Store.AddAffix(2, Sturdy, 1);
    EXPECT_EQ(m_Store.CountStackAffix(7), 0);
    EXPECT_THAT(heard, ElementsAre(7, 2, 7));
}

TEST_F(AffixTest, UnreadableParams_AreLoggedAndStillCountWhileTooFewAreSkipped) {
    // Each unreadable field falls back by itself, the type to Flat and the values to 0, and the
    // pick is stored all the same. A comma is not read as a decimal point.
    const StatAffix& affix = *m_Store.AddAffix(4, Params{"Stat", "Hp", "Double", "0,5", "x"}, 1);
    ExpectError("Error parsing stat affix modifier type 4: Double");
    ExpectError("Error parsing stat affix modifier  min value 4: 0,5");
    ExpectError("Error parsing stat affix modifier max value 4: x");
    EXPECT_EQ(affix.ModifierType(), StatModType::Flat);
    EXPECT_EQ(affix.Value(), 0.0f);

    // A list that is too short gives null and stores nothing, so the count below stays at one.
    EXPECT_EQ(m_Store.AddAffix(5, Params{"Stat", "Hp", "Flat", "1"}, 1), nullptr);
    ExpectError("the ability 5 has 4 Params and needs 5");
    EXPECT_EQ(m_Store.Affixes().size(), 1u);
}

TEST_F(AffixTest, OnePick_ServesManyActorsAndLeavesOnlyTheLast) {
    StatAffix& affix = *m_Store.AddAffix(0, Sturdy, 1);
    auto& first = Make(R"({"CharacterStat": {}})").RequireComponent<ICharacterStat>();
    auto& last = Make(R"({"CharacterStat": {}})").RequireComponent<ICharacterStat>();
    for (ICharacterStat* stat : {&first, &last}) {
        stat->AddStat("MaxHp", 100.0f, 0.0f, 1000.0f);
        affix.OnEquip(*stat);
    }
    // The affix remembers the actor it was equipped on last and takes its modifier off that one.
    // The first keeps 100 * 1.1 = 110.
    affix.OnUnequip();

    EXPECT_EQ(first.GetValue("MaxHp"), 110.0f);
    EXPECT_EQ(last.GetValue("MaxHp"), 100.0f);
}

TEST_F(AffixTest, Registry_MakesKnownKindsAndFallsBackOnTheNullAffix) {
    AffixFactory factory;
    const std::shared_ptr<BaseAffix> fallback = factory.CreateAffixInstance(3, Sturdy);
    ExpectError("There is no Affix Creator for Affix Type Stat");
    EXPECT_EQ(fallback->Id(), -1);

    factory.AddAffixCreator(std::make_unique<StatAffixCreator>());
    EXPECT_THAT([&] { factory.AddAffixCreator(std::make_unique<StatAffixCreator>()); }, FailsWith("already"));
    EXPECT_EQ(dynamic_cast<StatAffix&>(*factory.LoadAffixInstance("Stat", 3, Sturdy)).Value(), 0.1f);

    const Params oddType = {"Stat", "Hp", "Double", "2"};
    // CreateAffixInstance keeps an affix with an unreadable type and makes it Flat.
    // LoadAffixInstance rejects the same list and returns the very fallback object that was handed
    // out before.
    EXPECT_EQ(dynamic_cast<StatAffix&>(*factory.CreateAffixInstance(3, oddType)).ModifierType(), StatModType::Flat);
    ExpectError("modifier type 3: Double");
    EXPECT_EQ(factory.LoadAffixInstance("Stat", 3, oddType), fallback);
    ExpectError("modifier type 3: Double");
}

} // namespace
