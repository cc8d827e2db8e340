#pragma once

#include "engine/core/Random.h"
#include "framework/collections/IListExtension.h"
#include "framework/geometry/Bound2D.h"
#include "framework/random/WeightDistribution.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
class Object;
}

namespace Core {

/// Whatever takes part in a weighted choice.
template <class T>
concept IWeightable = requires(const T& item) {
    { item.Weight() } -> std::convertible_to<float>;
};

} // namespace Core

/// Random choices, all drawn from `Engine::Random`.
namespace Core::Utility::Random {

// Chances. One of 1 always succeeds; one of 0 does so only when exactly 0 is drawn.

bool RandomBoolean(float trueChance = 0.5f);
int RandomSign(float chancePositive);
float RandomSignFloat(float chancePositive);

// Distinct draws, in the order drawn. None when `amount` is not positive or there are too few to draw from.

/// From `min` to `max`, both included.
std::optional<std::vector<int>> RandomDistinctNumber(int min, int max, int amount);

/// Positions in `arr`, not its elements.
std::optional<std::vector<int>> RandomSubIntArray(std::span<const int> arr, int subLength);

std::optional<std::vector<Engine::Object*>> RandomSubComponentArray(std::span<Engine::Object* const> components,
                                                                    int amount);

/// Fills `result`, and moves what it draws to the end of `domain`. An `Error` when `result` is the longer one.
std::span<int> RandomDistinctNumberNonAlloc(std::span<int> domain, std::span<int> result);

/// Ten slots, of which each index takes its chance's share; the rest hold 0. An `Error` when ten are too few.
std::array<int, 10> GetChanceArray(std::span<const float> chances);

/// Never the last element, unless it is the only one. An `Error` when there is none.
template <IListExtension::List Array>
auto GetRandomArrayElement(const Array& array) {
    IListExtension::RequireElements(array);
    return array[Engine::Random::Get().Range(0, IListExtension::Count(array) - 1)];
}

// Weighted choices. A weight of 0 or less is passed over, and the first item stands in when nothing is chosen.

namespace Detail {
template <class Items, class WeightOf>
int ChooseWeighted(const Items& items, WeightOf weightOf) {
    float total = 0.0f;
    for (const auto& item : items) {
        total += weightOf(item);
    }
    const float drawn = Engine::Random::Get().Range(0.0f, total);
    float low = 0.0f;
    for (int index = 0; index < IListExtension::Count(items); ++index) {
        const float weight = weightOf(items[index]);
        if (weight > 0.0f) {
            if (low <= drawn && drawn <= low + weight) {
                return index;
            }
            low += weight;
        }
    }
    return 0;
}
} // namespace Detail

/// The index of one of these numbers.
template <IListExtension::List Numbers>
int RandomIndexWeighted(const Numbers& chances) {
    return Detail::ChooseWeighted(chances, [](auto chance) { return static_cast<float>(chance); });
}

/// One of these numbers, each being its own weight. An `Error` when there is none.
template <IListExtension::List Numbers>
auto RandomWeightedValue(const Numbers& weightables) {
    IListExtension::RequireElements(weightables);
    return weightables[RandomIndexWeighted(weightables)];
}

/// The index of one of these `IWeightable`s, held by value or by pointer.
template <IListExtension::List Items>
int RandomWeighted(const Items& weightables) {
    return Detail::ChooseWeighted(weightables, []<class Item>(const Item& item) -> float {
        if constexpr (IWeightable<Item>) {
            return item.Weight();
        } else {
            return item->Weight();
        }
    });
}

/// A value from one of the ranges. Here alone a negative weight does not lower the total. An `Error` without ranges.
float RandomWeightedRange(std::span<const WeightDistribution> distribution);

// Points. The four offsets move the rectangle's edges; its own two offsets play no part.

Engine::Vec2 RandomPointInBound2D(const Core::Bound2D& bound, float offsetXLow = 0.0f, float offsetXHigh = 0.0f,
                                  float offsetYLow = 0.0f, float offsetYHigh = 0.0f);

/// Clamps `vec` to the rectangle; nothing is drawn.
Engine::Vec2 Bound2D(Engine::Vec2 vec, const Core::Bound2D& bound, float offsetXLow, float offsetXHigh,
                     float offsetYLow, float offsetYHigh);

/// The distance is uniform, so points crowd towards the middle. The inner radius is at least 0.01.
Engine::Vec2 RandomInsideCircle(Engine::Vec2 center, float innerRadius, float outerRadius);
Engine::Vec2 RandomInsideCircle(Engine::Vec2 center, float radius);

} // namespace Core::Utility::Random
