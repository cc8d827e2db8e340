/*
 * Tests the random helpers by replacing the engine's generator with a scripted one, so that each
 * draw lands at a chosen fraction of its range. WillDraw installs the script, and the helper under
 * test then consumes it in order. Tests that accept any order of results leave the generator
 * alone.
 */
#include "framework/random/Random.h"

#include "support/EngineTest.h"

#include <deque>

using namespace Core::Utility::Random;
using Core::WeightDistribution;
using Engine::Vec2;
using testing::ElementsAre;

namespace {

class ScriptedRandom final : public Engine::Random {
public:
    explicit ScriptedRandom(std::deque<double> fractions) : m_Fractions(std::move(fractions)) {}

    std::uint32_t NextBits() override {
        // at() throws once the script is used up, so a helper that draws more often than planned
        // fails its test.
        const double fraction = m_Fractions.at(0);
        m_Fractions.pop_front();
        // A fraction of 1.0 gives 2^32, one more than the type holds. A plain cast would be
        // undefined there, hence Truncate.
        return Engine::Truncate<std::uint32_t>(fraction * 4294967296.0);
    }

private:
    std::deque<double> m_Fractions;
};

class RandomTest : public EngineTest {
protected:
    /// The next draws land at these fractions of their ranges.
    static void WillDraw(std::deque<double> fractions) { Engine::Random::Provide<ScriptedRandom>(fractions); }
};

TEST_F(RandomTest, Chance_IncludesBothEnds) {
    // A draw equal to the chance counts as a hit, so 0.0 still succeeds at a chance of 0. The last
    // two draws straddle the default chance of one half.
    WillDraw({1.0, 0.0, 0.01, 0.49, 0.51});
    EXPECT_TRUE(RandomBoolean(1.0f));
    EXPECT_TRUE(RandomBoolean(0.0f));
    EXPECT_EQ(RandomSign(0.0f), -1);
    EXPECT_TRUE(RandomBoolean());
    EXPECT_FALSE(RandomBoolean());
}

TEST_F(RandomTest, DistinctDraw_GivesEachNumberOnce_OrNoneWhenItCannot) {
    constexpr int largest = std::numeric_limits<int>::max();
    EXPECT_THAT(RandomDistinctNumber(1, 5, 5).value(), testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    // Both ends are inclusive, so a range that ends at the largest int must not step past it.
    EXPECT_THAT(RandomDistinctNumber(largest, largest, 1).value(), ElementsAre(largest));
    // The result holds indices into the array, not its values.
    EXPECT_THAT(RandomSubIntArray(std::array{70, 80}, 2).value(), testing::UnorderedElementsAre(0, 1));
    EXPECT_FALSE(RandomDistinctNumber(1, 5, 6));
    EXPECT_FALSE(RandomDistinctNumber(1, 5, 0));
    EXPECT_FALSE(RandomSubComponentArray({}, 1));
}

TEST_F(RandomTest, DistinctDrawInPlace_MovesWhatItDrawsToTheEnd) {
    std::array domain{10, 20, 30, 40};
    std::array<int, 2> result{};
    WillDraw({0.0, 0.5});
    // Draw 0.0 picks index 0 of four and swaps 10 with the last element, giving 40, 20, 30, 10.
    // Draw 0.5 picks index 1 of the remaining three and swaps 20 with 30.
    EXPECT_THAT(RandomDistinctNumberNonAlloc(domain, result), ElementsAre(10, 20));
    EXPECT_THAT(domain, ElementsAre(40, 30, 20, 10));
    EXPECT_THAT([&] { RandomDistinctNumberNonAlloc(result, domain); }, FailsWith("4 distinct numbers from 2"));
}

TEST_F(RandomTest, WeightedChoice_PassesOverEmptyWeights_AndFallsBackOnTheFirst) {
    struct Case {
        std::vector<float> weights;
        double draw;
        int index;
    };
    // For {0, 2, 0, 3} the total is 5: 0.39 gives 1.95, inside the 2 of index 1, and 0.41 gives
    // 2.05, which falls to index 3. A negative weight lowers the total, so {-3, 2, 3} sums to 2
    // and even the top draw stops at index 1.
    const Case cases[] = {
        {{0, 2, 0, 3}, 0.0, 1}, {{0, 2, 0, 3}, 0.39, 1}, {{0, 2, 0, 3}, 0.41, 3},
        {{0, 2, 0, 3}, 1.0, 3}, {{0, 0}, 0.5, 0},        {{}, 0.5, 0},
        {{-3, 2, 3}, 1.0, 1},   {{-5, 1}, 0.5, 0},
    };
    for (const Case& c : cases) {
        WillDraw({c.draw});
        EXPECT_EQ(RandomIndexWeighted(c.weights), c.index) << testing::PrintToString(c.weights) << " at " << c.draw;
    }
    WillDraw({0.9});
    // The values serve as their own weights: 0.9 of 8 is 7.2, past the 1.
    EXPECT_EQ(RandomWeightedValue(std::vector{1, 7}), 7);
    EXPECT_THAT([] { RandomWeightedValue(std::vector<int>()); }, FailsWith("empty list"));
}

TEST_F(RandomTest, WeightedRange_IsNotSkewedByANegativeWeight) {
    const std::vector<WeightDistribution> ranges{{0, 1, -1}, {2, 3, 1}, WeightDistribution("(10; 20 ;1;x)")};
    WillDraw({1.0, 0.5, 1.0});
    // Leaving out the weight -1 makes the total 2, so the top draw reaches the last range and 0.5
    // lands on 15. RandomWeighted does count it, and its total of 1 ends at index 1.
    EXPECT_NEAR(RandomWeightedRange(ranges), 15.0f, 1e-3f);
    EXPECT_EQ(RandomWeighted(ranges), 1);

    EXPECT_EQ(WeightDistribution("(5;abc;2)").Max(), 0.0f);
    EXPECT_THAT([] { WeightDistribution("(5;2)"); }, FailsWith("(5;2)"));
}

TEST_F(RandomTest, ChanceArray_GivesEachIndexItsTenths) {
    // 0.25 is 2.5 tenths and takes three slots. Slots nobody claims hold 0, the same as index 0.
    EXPECT_THAT(GetChanceArray(std::array{0.1f, 0.3f, 0.25f}), ElementsAre(0, 1, 1, 1, 2, 2, 2, 0, 0, 0));
    EXPECT_THAT([] { GetChanceArray(std::array{0.6f, 0.5f}); }, FailsWith("10 slots"));
}

TEST_F(RandomTest, ArrayElement_IsNeverTheLastOfSeveral) {
    WillDraw({1.0, 1.0});
    EXPECT_EQ(GetRandomArrayElement(std::array{1, 2, 3}), 2);
    EXPECT_EQ(GetRandomArrayElement(std::array{1}), 1);
}

TEST_F(RandomTest, Points_DrawXFirst_AndOnlyTheRectanglesOwnDrawAddsItsCentre) {
    const Core::Bound2D bound{-2, 2, -1, 1, 4, 0};
    WillDraw({0.0, 1.0, 0.0, 1.0, 0.0, 0.0});
    // The first margin moves the left edge, -2 + 0.5, and the last one the top edge, 1 + 2.
    EXPECT_EQ(RandomPointInBound2D(bound, 0.5f, 0, 0, 2), Vec2(-1.5f, 3));
    EXPECT_EQ(bound.RandomPointInBound2D(), Vec2(0, 1));
    EXPECT_EQ(RandomInsideCircle({0, 5}, 0.0f, 2.0f), Vec2(0.01f, 5));
    // The point is clamped to the edges after their margins are added: x to 2 + 1 and y to -1 +
    // 0.5.
    EXPECT_EQ(Bound2D({9, -9}, bound, 0, 1, 0.5f, 0), Vec2(3, -0.5f));
}

} // namespace
