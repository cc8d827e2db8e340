#pragma once

#include "framework/random/Random.h"

#include <string>
#include <vector>

namespace Zeph::Math::MathUtils {

// The random choices go by this name too.
using namespace Core::Utility::Random;

constexpr bool IsNegativeSign(float a) {
    return a < 0.0f;
}

constexpr bool IsPositiveSign(float a) {
    return a > 0.0f;
}

/// 0 has either sign.
constexpr bool IsSameSign(float a, float b) {
    return a * b >= 0.0f;
}

constexpr bool IsSameSignPositive(float a, float b) {
    return a >= 0.0f && b >= 0.0f;
}

constexpr bool IsSameSignNegative(float a, float b) {
    return a < 0.0f && b < 0.0f;
}

/// Turns `v` by `angle` degrees about `axis`; nothing is drawn. An axis of no length leaves it as it is.
Engine::Vec3 AddNoiseDirectionVector(Engine::Vec3 v, Engine::Vec3 axis, float angle);

/// `min` plus a whole number of steps, up to and including `max`. Ends in the wrong order are logged and give `min`.
float RandomStep(float min, float max, float step);

/// True with the chance `value`, and never when that is 0.
bool RollChance(float value);
bool RollSuccessChance(float value);

/// Empty below 1; thousands just repeat.
std::string ToRomanNumber(int number);

/// Evenly spaced, anticlockwise from the right.
std::vector<Engine::Vec2> GetPositionsInCircle(Engine::Vec2 center, float radius, int length);

/// Negative arguments can give a negative result.
int GreatestCommonDivisor(int a, int b);
int GCD(int a, int b);

/// Up to a multiple of a power of ten: (1234, 2) gives 1300. An `Error` for a negative power.
int RoundUp(double value, int rightDecimalPoints);

/// Those before the decimal point; 0 below 1.
int GetNumberOfDigits(double d);

} // namespace Zeph::Math::MathUtils
