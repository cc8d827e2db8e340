/*
 * Helpers that keep no state of their own: turning vectors, random rolls, Roman numerals, rounding
 * and digit counts. Random results come from the engine's shared generator.
 */
#include "framework/geometry/MathUtils.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

using Engine::Vec2;
using Engine::Vec3;

namespace Zeph::Math::MathUtils {
namespace {

struct RomanDigit {
    int value;
    std::string_view numeral;
};

// Largest first, with the subtractive pairs in their places, so taking the largest that fits is
// enough: 1994 gives M, CM, XC, IV.
constexpr RomanDigit RomanDigits[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                      {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                      {5, "V"},    {4, "IV"},   {1, "I"}};

} // namespace

Vec3 AddNoiseDirectionVector(Vec3 v, Vec3 axis, float angle) {
    const float length = glm::length(axis);
    if (length == 0.0f) {
        return v;
    }
    const Vec3 unit = axis / length;
    // The part along the axis stays; only the part across it turns, by cosine and sine.
    const Vec3 along = unit * glm::dot(unit, v);
    const Vec2 turn = Engine::DirectionOf(angle);
    return along + (v - along) * turn.x + glm::cross(unit, v) * turn.y;
}

float RandomStep(float min, float max, float step) {
    if (min > max) {
        Engine::Log::Error("Min cannot be greater than max");
        return min;
    }
    // From 0 to 1 by 0.3 there are 3 whole steps, so 4 choices, and the highest result is 0.9.
    const int choices = Engine::Truncate(std::trunc((max - min) / step) + 1.0);
    return min + static_cast<float>(Engine::Random::Get().Range(0, choices)) * step;
}

bool RollChance(float value) {
    return Engine::Random::Get().Value() < value;
}

bool RollSuccessChance(float value) {
    return RollChance(value);
}

std::string ToRomanNumber(int number) {
    std::string roman;
    for (const RomanDigit& digit : RomanDigits) {
        for (; number >= digit.value; number -= digit.value) {
            roman += digit.numeral;
        }
    }
    return roman;
}

std::vector<Vec2> GetPositionsInCircle(Vec2 center, float radius, int length) {
    std::vector<Vec2> positions;
    for (int index = 0; index < length; ++index) {
        const float angle = static_cast<float>(index) * (360.0f / static_cast<float>(length));
        positions.push_back(center + Engine::DirectionOf(angle) * radius);
    }
    return positions;
}

// Euclid's method: 12 and 18 become 18 and 12, then 12 and 6, then 6 and 0, giving 6. With `b` at
// 0, `a` comes back as it is.
int GreatestCommonDivisor(int a, int b) {
    while (b != 0) {
        // Widened, because the remainder of the smallest integer by -1 overflows.
        a = std::exchange(b, static_cast<int>(std::int64_t{a} % b));
    }
    return a;
}

int GCD(int a, int b) {
    return GreatestCommonDivisor(a, b);
}

int RoundUp(double value, int rightDecimalPoints) {
    if (rightDecimalPoints < 0) {
        Engine::Fail("cannot round up to {} places", rightDecimalPoints);
    }
    const double multiple = Engine::Truncate(std::pow(10.0, rightDecimalPoints));
    // The ceiling goes toward positive infinity, so -1250 with 2 places gives -1200.
    return Engine::Truncate(multiple * std::ceil(value / multiple));
}

int GetNumberOfDigits(double d) {
    // The logarithm of 999 is just under 3, which gives 3 digits; 1000 gives 4. The guard keeps 0
    // from the logarithm, which would be infinite.
    return std::fabs(d) < 1.0 ? 0 : Engine::Truncate(std::log10(std::fabs(d)) + 1.0);
}

} // namespace Zeph::Math::MathUtils
