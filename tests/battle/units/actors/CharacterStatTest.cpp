/*
 * Pins down how named stats are defined, bounded, modified and cleared on a bare component,
 * without an actor around it. A value read back is the base plus its flat modifiers, and each
 * modifier is filed under the source that added it.
 */
#include "battle/units/actors/CharacterStat.h"

#include "support/BattleTest.h"

using Core::StatModifier;
using Core::StatModType;

namespace {

class CharacterStatTest : public BattleTest {
protected:
    static std::shared_ptr<StatModifier> Flat(float value) {
        return std::make_shared<StatModifier>(value, StatModType::Flat);
    }

    CharacterStat& m_Stats = Make(R"({"CharacterStat": {}})").RequireComponent<CharacterStat>();
};

TEST_F(CharacterStatTest, FirstDefinitionStands_AndItsBoundsClampOnlyLaterBases) {
    // The arguments are base, minimum and maximum. The base 0 stays although it lies below the
    // minimum 0.1, and the second definition of the same name changes neither base nor bounds.
    m_Stats.AddStat("MoveSpeed", 0, 0.1f, 5);
    m_Stats.AddStat("MoveSpeed", 3, 0, 100);
    EXPECT_EQ(m_Stats.GetValue("MoveSpeed"), 0);

    // Bases set later are clamped into 0.1 to 5, so 0.01 becomes 0.1 and 9 becomes 5.
    m_Stats.SetBaseValue("MoveSpeed", 0.01f);
    EXPECT_EQ(m_Stats.GetValue("MoveSpeed"), 0.1f);
    m_Stats.SetBaseValue("MoveSpeed", 9);
    EXPECT_EQ(m_Stats.GetValue("MoveSpeed"), 5);
}

TEST_F(CharacterStatTest, ModifiersOfOneSource_LeaveEveryStatTogether) {
    m_Stats.AddStat("Hp", 10, 0, 100);
    m_Stats.AddStat("Damage", 1, 0, 100);
    const auto kept = Flat(20);
    m_Stats.AddModifier("Hp", Flat(5), this);
    m_Stats.AddModifier("Hp", kept, m_Stats);
    m_Stats.AddModifier("Damage", Flat(2), this);

    // Only what was added with this source goes, from both stats at once: "Hp" keeps the 20 of the
    // other source, 10 + 20 = 30, and "Damage" falls back to its base 1.
    m_Stats.RemoveModifiersFromSource(this);

    EXPECT_TRUE(m_Stats.HasModifier("Hp", *kept));
    EXPECT_EQ(m_Stats.GetValue("Hp"), 30);
    EXPECT_EQ(m_Stats.GetValue("Damage"), 1);
}

TEST_F(CharacterStatTest, UnknownName_GivesReadersTheirDefaultAndWritersAnError) {
    EXPECT_EQ(m_Stats.GetValue("Armor", 5), 5);
    EXPECT_TRUE(m_Stats.GetModifiers("Armor").empty());
    m_Stats.SetMinValue("Armor", 1);

    m_Stats.SetBaseValue("Armor", 1);
    ExpectError("Root Armor is not in stat dictionary");
    m_Stats.AddModifier("", Flat(1), this);
    ExpectError("Root StatKey does not exist: ");
}

} // namespace
