/*
 * Checks how a Stat turns its base value and modifiers into a rounded, limited value and whom it
 * tells about it. Modifiers are shared: the test keeps a pointer and changes the value through it,
 * and the stat then recalculates and calls its listeners. The later tests cover lifetimes, where
 * stats move, die or are cloned while modifiers and listeners still refer to them.
 */
#include "framework/stats/Stat.h"

#include "support/EngineTest.h"

using Core::Stat;
using Core::StatModifier;
using testing::ElementsAre;
using enum Core::StatModType;

namespace {

class Bullet final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Bullet>& schema) { schema.Field("speed", &Bullet::speed); }

    Stat speed;
};

class StatTest : public EngineTest {
protected:
    // Each call builds a new listener, but two with the same target and method count as equal, so
    // RemoveListener(Recorder()) finds the one added earlier.
    Stat::Listener Recorder() { return {this, &StatTest::Record}; }
    void Record(float value) { heard.push_back(value); }

    static std::shared_ptr<StatModifier> Add(Stat& stat, const StatModifier& modifier) {
        auto shared = std::make_shared<StatModifier>(modifier);
        stat.AddModifier(shared);
        return shared;
    }

    std::vector<float> heard;
};

TEST_F(StatTest, Formulas_SumByKindOrApplyInOrder_AndRoundToHundredths) {
    struct Case {
        float base;
        std::vector<StatModifier> modifiers;
        float value;
        float inOrder;
    };
    // Value() adds up all percentages, CalculateFinalValue applies them one after another by
    // order. The first row gives 15 * (1 + 0.5 + 0.3) = 27 and 15 * 1.5 * 1.5 * 0.8 = 27, the
    // second 10 * 2 = 20 and 10 * 1.5 * 1.5 = 22.5. In the fourth, order 150 puts the flat 5 after
    // the percentage: 10 * 2 + 5 = 25. The last two rows round a half to the even hundredth.
    const Case cases[] = {
        {10, {{0.5f, PercentMul}, {0.2f, PercentAdd}, {5, Flat}, {-0.2f, PercentMul}, {0.3f, PercentAdd}}, 27, 27},
        {10, {{0.5f, PercentMul}, {0.5f, PercentMul}}, 20, 22.5f},
        {10, {{-0.6f, PercentMul}, {-0.6f, PercentMul}}, 0, 1.6f},
        {10, {{5, Flat, 150, nullptr}, {1, PercentAdd}}, 30, 25},
        {10, {{5, Core::StatModType{50}}}, 10, 10},
        {0.125f, {}, 0.12f, 0.12f},
        {0.375f, {}, 0.38f, 0.38f},
    };
    for (const Case& c : cases) {
        Stat stat(c.base);
        for (const StatModifier& modifier : c.modifiers) {
            Add(stat, modifier);
        }
        EXPECT_EQ(stat.Value(), c.value) << stat.ToString();
        EXPECT_EQ(stat.CalculateFinalValue(c.base), c.inOrder) << stat.ToString();
    }
}

TEST_F(StatTest, Constraints_CountFromTheNextChange_AndCannotCross) {
    EXPECT_EQ(Stat(-5, -10, 10).Value(), 0);
    Stat stat(20, 1, 10);
    // The constructor leaves 20 above the maximum of 10; the limit takes effect at the next
    // recalculation.
    EXPECT_EQ(stat.Value(), 20);
    stat.RecalculateValue();
    EXPECT_EQ(stat.Value(), 10);

    stat.SetConstraintMin(10.5f);
    ExpectError("Min value 10.5 cannot be greater than Max value  10");
    // The refused minimum was not stored, and this maximum is refused too, so the range is still 1
    // to 10 below.
    stat.SetConstraintMax(0);
    ExpectError("Max value 0 cannot be smaller than Min value  1");
    stat.SetBaseValue(-3);
    EXPECT_EQ(stat.BaseValue(), 1);
    EXPECT_EQ(stat.CalculateTemporaryValue(99), 10);
}

TEST_F(StatTest, Listener_HearsTheValueAtOnce_AndThenOnlyRealChanges) {
    Stat stat(7);
    stat.AddListener(Recorder());
    // 7.004 rounds to 7, so nobody is told; adding a modifier of 0 is just as silent.
    stat.SetBaseValue(7.004f);
    const auto modifier = Add(stat, {0, Flat});
    modifier->SetValue(1);
    EXPECT_TRUE(stat.RemoveModifier(*modifier));
    EXPECT_FALSE(stat.RemoveModifier(*modifier));
    EXPECT_FALSE(modifier->Stat());
    stat.RemoveListener(Recorder());
    stat.SetBaseValue(1);
    EXPECT_THAT(heard, ElementsAre(7, 8, 7));
}

TEST_F(StatTest, Listener_MayLeave_ChangeTheStat_OrDestroyIt) {
    auto stat = std::make_unique<Stat>(1.0f);
    Stat::Listener meddler;
    meddler = {this, [&](float value) {
                   if (value == 2) {
                       stat->RemoveListener(meddler);
                       stat->SetBaseValue(3);
                   }
               }};
    stat->AddListener(meddler);
    stat->AddListener({this, [&](float value) { value == 4 ? stat.reset() : void(); }});
    stat->AddListener(Recorder());
    // The meddler hears 2, leaves and sets 3, which the recorder hears from the inner round. The
    // outer round then goes on with the current value, so the recorder hears 3 again and never 2.
    stat->SetBaseValue(2);
    // The second listener destroys the stat here, and the round must stop before it reaches the
    // recorder.
    stat->SetBaseValue(4);
    EXPECT_THAT(heard, ElementsAre(1, 3, 3));
}

TEST_F(StatTest, RemovingBySource_TakesOnlyThatSources_AndADeadOneIsNotNone) {
    Stat stat;
    auto gone = std::make_unique<Engine::Tracked>();
    Add(stat, {1, Flat, gone.get()});
    Add(stat, {2, Flat});
    const auto mine = Add(stat, {4, Flat, this});
    // The same modifier may be added twice and then counts twice: 1 + 2 + 4 + 4 on a base of 0.
    stat.AddModifier(mine);
    gone.reset();
    EXPECT_EQ(stat.CountModifiersFromSource(this), 2);

    // Only the modifier of 2 was added without a source. The one whose source has died stays,
    // which leaves 9.
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(nullptr));
    EXPECT_EQ(stat.Value(), 9);
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(this));
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(this));
    EXPECT_EQ(stat.Value(), 1);
    EXPECT_FALSE(mine->Stat());
    EXPECT_THAT([&] { stat.GetModifier(1); }, FailsWith("none at 1"));
}

TEST_F(StatTest, MovedStat_KeepsItsModifiersAndListeners_AndAClonedOneOnlyItsBase) {
    std::vector<Stat> stats(1);
    const auto modifier = Add(stats[0], {1, Flat});
    stats[0].AddListener(Recorder());
    // Growing the vector moves the stat to a new address, and the modifier must follow it there.
    stats.resize(50);
    modifier->SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    stats.clear();
    // The modifier outlives its stat, so this change must reach no stat at all.
    modifier->SetValue(3);

    Register<Bullet>();
    auto& bullet = Make(R"({"Bullet": {"speed": 6}})").RequireComponent<Bullet>();
    bullet.speed.AddModifier(modifier);
    EXPECT_EQ(bullet.speed.Value(), 9);
    EXPECT_EQ(Engine::Instantiate(bullet).speed.Value(), 6);
}

TEST_F(StatTest, Modifier_ReadsAndPrintsItsType) {
    EXPECT_EQ(StatModifier::StringToType("PercentMult"), PercentMul);
    // An unknown name falls back to Flat; the text for PercentMul ends in "Mult".
    EXPECT_EQ(StatModifier::StringToType("PercentMul"), Flat);

    Stat stat(2, 0, 9);
    const auto copy = Add(stat, {0.5f, PercentAdd, 7, nullptr})->Clone();
    // The copy has order 100, not the 7 given to the original, and belongs to no stat.
    EXPECT_EQ(copy->ToString(), "m_Value: 0.5, m_Type: PercentAdd, Order: 100, m_Stat: ");
    EXPECT_EQ(copy->SourceString(),
              "m_BaseValue: 2, m_Value: 3, m_MinValue: 0, m_MaxValue: 9, attributeModifiers count: 1");
}

} // namespace
