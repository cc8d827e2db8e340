/*
 * Draws chances, distinct numbers, weighted values and points from the engine's one random source,
 * so every draw here advances the same sequence. The sub-array functions reduce their task to
 * drawing distinct positions, which `RandomDistinctNumber` does by filling a domain and letting
 * `RandomDistinctNumberNonAlloc` shuffle part of it. Requests that cannot be met give none in the
 * optional-returning functions, while the span-based ones raise an error. Weighted ranges are
 * chosen in two steps: first the range by its weight, then a value inside it.
 */
#include "framework/random/Random.h"

#include <algorithm>
#include <numeric>

using Engine::Vec2;
using IListExtension::Count;

namespace Core::Utility::Random {
namespace {

constexpr float SmallestRadius = 0.01f;

Engine::Random& Source() {
    return Engine::Random::Get();
}

/// Unlike `std::clamp`, it bears ends that have crossed.
float Clamp(float value, float low, float high) {
    // Testing the low end first decides crossed ends: with low 5 and high 3, a 4 becomes 5 and a 6
    // becomes 3.
    return value < low ? low : std::min(value, high);
}

} // namespace

bool RandomBoolean(float trueChance) {
    return Source().Value() <= trueChance;
}

int RandomSign(float chancePositive) {
    return RandomBoolean(chancePositive) ? 1 : -1;
}

float RandomSignFloat(float chancePositive) {
    return static_cast<float>(RandomSign(chancePositive));
}

std::optional<std::vector<int>> RandomDistinctNumber(int min, int max, int amount) {
    // Computed in 64 bits because the full `int` range holds 4294967296 numbers, which would
    // overflow an `int`. When `max` is `min - 1` the size is 0, so the next check answers none.
    const std::int64_t size = std::int64_t{max} - min + 1;
    if (amount <= 0 || size < amount) {
        return std::nullopt;
    }
    if (size > std::numeric_limits<int>::max()) {
        Engine::Fail("the numbers from {} to {} are too many to draw from", min, max);
    }
    std::vector<int> domain(size);
    // The 64-bit start value makes the counter 64-bit too. `std::iota` increments once more after
    // the last element, which would overflow an `int` when `max` is the largest one.
    std::iota(domain.begin(), domain.end(), std::int64_t{min});
    std::vector<int> result(amount);
    RandomDistinctNumberNonAlloc(domain, result);
    return result;
}

std::optional<std::vector<int>> RandomSubIntArray(std::span<const int> arr, int subLength) {
    // An empty `arr` asks for 0 to -1, a domain of size 0, and so gives none.
    return RandomDistinctNumber(0, Count(arr) - 1, subLength);
}

std::optional<std::vector<Engine::Object*>> RandomSubComponentArray(std::span<Engine::Object* const> components,
                                                                    int amount) {
    // The positions are distinct, not the objects: one that is listed twice can be chosen twice.
    const std::optional<std::vector<int>> positions = RandomDistinctNumber(0, Count(components) - 1, amount);
    if (!positions) {
        return std::nullopt;
    }
    std::vector<Engine::Object*> chosen;
    for (const int position : *positions) {
        chosen.push_back(components[position]);
    }
    return chosen;
}

std::span<int> RandomDistinctNumberNonAlloc(std::span<int> domain, std::span<int> result) {
    if (result.size() > domain.size()) {
        Engine::Fail("cannot draw {} distinct numbers from {}", result.size(), domain.size());
    }
    // The first `left` entries are those not drawn yet. From {1, 2, 3, 4}, drawing position 1
    // yields 2, swaps it with the last entry to give {1, 4, 3, 2}, and lowers `left` to 3, so 2
    // cannot come up again.
    int left = Count(domain);
    for (int& slot : result) {
        const int position = Source().Range(0, left);
        slot = domain[position];
        std::swap(domain[position], domain[--left]);
    }
    return result;
}

std::array<int, 10> GetChanceArray(std::span<const float> chances) {
    std::array<int, 10> slots{};
    std::size_t next = 0;
    for (int index = 0; index < Count(chances); ++index) {
        // A fractional share is rounded up: a chance of 0.25 gives 2.5 and so takes three slots.
        // Chances of 0.5 and 0.25 fill slots 0 to 4 with index 0 and slots 5 to 7 with index 1.
        for (int taken = 0; static_cast<float>(taken) < chances[index] * 10.0f; ++taken) {
            if (next == slots.size()) {
                Engine::Fail("the chances need more than {} slots", slots.size());
            }
            slots[next++] = index;
        }
    }
    return slots;
}

float RandomWeightedRange(std::span<const WeightDistribution> distribution) {
    // Needed before the choice, since `ChooseWeighted` answers 0 even for an empty list, and that
    // position would not exist.
    IListExtension::RequireElements(distribution);
    // Weights of -1 and 3 total 3 here; unclamped they would total 2, and the upper part of the
    // second range's share could not be drawn.
    const auto weightOf = [](const WeightDistribution& range) { return std::max(0.0f, range.Weight()); };
    const WeightDistribution& chosen = distribution[Detail::ChooseWeighted(distribution, weightOf)];
    return Source().Range(chosen.Min(), chosen.Max());
}

Vec2 RandomPointInBound2D(const Core::Bound2D& bound, float offsetXLow, float offsetXHigh, float offsetYLow,
                          float offsetYHigh) {
    const float x = Source().Range(bound.XLow + offsetXLow, bound.XHigh + offsetXHigh);
    return {x, Source().Range(bound.YLow + offsetYLow, bound.YHigh + offsetYHigh)};
}

Vec2 Bound2D(Vec2 vec, const Core::Bound2D& bound, float offsetXLow, float offsetXHigh, float offsetYLow,
             float offsetYHigh) {
    return {Clamp(vec.x, bound.XLow + offsetXLow, bound.XHigh + offsetXHigh),
            Clamp(vec.y, bound.YLow + offsetYLow, bound.YHigh + offsetYHigh)};
}

Vec2 RandomInsideCircle(Vec2 center, float innerRadius, float outerRadius) {
    const float distance = Source().Range(std::max(innerRadius, SmallestRadius), outerRadius);
    // The drawn fraction becomes an angle in degrees, 0.25 giving 90, and the unit direction is
    // then stretched to the distance.
    return center + Engine::DirectionOf(Source().Value() * 360.0f) * distance;
}

Vec2 RandomInsideCircle(Vec2 center, float radius) {
    return RandomInsideCircle(center, SmallestRadius, radius);
}

} // namespace Core::Utility::Random
