/*
 * Checks the limits of random ranges, rounding and easing curves, where an error of one step or
 * one bit would show. Random sources with fixed bits give the lowest and highest draw, and the
 * curves are walked in a thousand steps.
 */
#include "engine/core/Ease.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Engine;

namespace {

constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Smallest = std::numeric_limits<int>::min();

// Returns the same bits for each draw, so that a test can ask for the very ends of a range.
struct FixedBits : RandomSource {
    explicit FixedBits(std::uint32_t value) : bits(value) {}
    std::uint32_t NextBits() override { return bits; }

    std::uint32_t bits;
};

TEST(Random, IntegersAreHalfOpenAndRealsClosed) {
    FixedBits lowest(0);
    FixedBits highest(~0u);

    EXPECT_EQ(lowest.Range(3, 7), 3);
    EXPECT_EQ(highest.Range(3, 7), 6);
    // An empty range gives its lower bound.
    EXPECT_EQ(highest.Range(3, 3), 3);
    // The width of this range does not fit an `int`, so it must be worked out in a wider or
    // unsigned type.
    EXPECT_EQ(highest.Range(Smallest, Largest), Largest - 1);
    EXPECT_EQ(lowest.Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(highest.Range(0.1f, 0.7f), 0.7f);
}

TEST(Math, RoundingGoesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2},          {2.5, 2},         {-2.5, -2},
                                            {1e30, Largest}, {-1e30, Smallest}, {std::nan(""), 0}};
    // Halves go to the even neighbour, values out of range stop at the nearest limit, and NaN
    // becomes 0.
    for (const auto& [value, rounded] : cases) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
    EXPECT_EQ(Truncate<std::int64_t>(1e30), std::numeric_limits<std::int64_t>::max());
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, ease] : EnumMembers<Ease>) {
        float previous = 0.0f;
        // `Step` jumps by design, so it skips the walk, but it must still end at 1.
        for (int step = 0; step <= 1000 && ease != Ease::Step; ++step) {
            const float value = Eased(ease, static_cast<float>(step) / 1000.0f);
            ASSERT_NEAR(value, previous, 0.03f) << name << " at " << step;
            previous = value;
        }
        EXPECT_EQ(Eased(ease, 1.0f), 1.0f) << name;
    }
    // 1 - 0.5^4 = 0.9375, and below it 0.5^2 = 0.25.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuart, 0.5f), 0.9375f);
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    // Keys ease in and out along a sine by default, worked out without the library's cosine.
    for (int step = 0; step <= 1000; ++step) {
        const double t = step / 1000.0;
        ASSERT_NEAR(Eased(Ease::InOutSine, static_cast<float>(t)), (1.0 - std::cos(t * std::numbers::pi)) / 2.0, 3e-7)
            << t;
        ASSERT_NEAR(Eased(Ease::InSine, static_cast<float>(t)), 1.0 - std::cos(t * std::numbers::pi / 2.0), 3e-7) << t;
    }
}

} // namespace
