/*
 * Checks the geometry and number helpers at their edges: offsets, tolerances, crossed ranges,
 * overflow and the direction of turns. Each test calls the helpers directly and compares with
 * values worked out by hand.
 */
#include "framework/geometry/MathUtils.h"
#include "framework/geometry/Vector3Extension.h"
#include "support/EngineTest.h"

#include <set>

using namespace Zeph::Math::MathUtils;
using Engine::Vec2;

namespace {

using GeometryTest = EngineTest;

TEST_F(GeometryTest, BoundOffsets_MoveTheCentreByHalf_ButNotWhatItContains) {
    // Half the offset (4, 2) moves the edges: -2 and 2 become 0 and 4, -1 and 1 become 0 and 2.
    // Containment uses the unmoved edges, so x = 3 is outside.
    const Core::Bound2D bound{-2, 2, -1, 1, 4, 2};
    EXPECT_EQ(bound.Center(), Vec2(2, 1));
    EXPECT_EQ(bound.MidLeftX(), 0);
    EXPECT_EQ(bound.MidRightX(), 4);
    EXPECT_EQ(bound.MidTopY(), 2);
    EXPECT_EQ(bound.MidBotY(), 0);
    EXPECT_TRUE(bound.Contains({-2, 1}));
    EXPECT_FALSE(bound.Contains({3, 0}));
}

TEST_F(GeometryTest, Compare_BoundsTheSquaredDistance) {
    // 0.009 squared is 0.000081, below the bound; 0.011 squared is 0.000121, above it.
    EXPECT_TRUE(Vector3Extension::Compare({1, 0}, {1, 0.009f}, 0.0001));
    EXPECT_FALSE(Vector3Extension::Compare({1, 0}, {1, 0.011f}, 0.0001));
}

TEST_F(GeometryTest, RandomStep_ReachesBothEnds_AndRefusesCrossedOnes) {
    std::set<float> seen;
    for (int round = 0; round < 100; ++round) {
        seen.insert(RandomStep(0, 1, 0.25f));
    }
    EXPECT_THAT(seen, testing::ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(RandomStep(1, 2, 0), 1);
    EXPECT_EQ(RandomStep(2, 1, 0.5f), 2);
    ExpectError("Min cannot be greater than max");
}

TEST_F(GeometryTest, NumberHelpers_HoldAtTheirEdges) {
    EXPECT_EQ(ToRomanNumber(1994), "MCMXCIV");
    EXPECT_EQ(ToRomanNumber(4000), "MMMM");
    EXPECT_EQ(ToRomanNumber(-1), "");
    EXPECT_EQ(RoundUp(1200, 2), 1200);
    EXPECT_EQ(RoundUp(1201, 2), 1300);
    // A result too large for an int stops at the greatest one.
    EXPECT_EQ(RoundUp(1e30, 2), std::numeric_limits<int>::max());
    EXPECT_EQ(GetNumberOfDigits(-999.9), 3);
    EXPECT_EQ(GetNumberOfDigits(1000), 4);
    EXPECT_EQ(GetNumberOfDigits(0.5), 0);
    EXPECT_EQ(GCD(12, 18), 6);
    // The remainder of the smallest int by -1 overflows in C++, so this pair must not reach a
    // plain division.
    EXPECT_EQ(GCD(std::numeric_limits<int>::min(), -1), -1);
}

TEST_F(GeometryTest, Turns_GoAnticlockwise) {
    // The second of four points lies a quarter turn on, straight above the centre.
    EXPECT_LT(Engine::Distance(GetPositionsInCircle({1, 1}, 2, 4).at(1), {1, 3}), 1e-5f);
    const Engine::Vec3 turned = AddNoiseDirectionVector({1, 0, 5}, {0, 0, 2}, 90);
    EXPECT_LT(Engine::Distance(Vec2(turned), {0, 1}), 1e-5f);
    EXPECT_EQ(turned.z, 5);
}

} // namespace
