#pragma once

#include "engine/core/Error.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

/// Small operations on vectors, arrays and spans. The random ones draw from `Engine::Random`.
namespace IListExtension {

template <class T>
concept List = std::ranges::random_access_range<T> && std::ranges::sized_range<T>;

template <class Items>
using Element = std::ranges::range_value_t<Items>;

template <std::ranges::forward_range Items>
int Count(const Items& items) {
    return static_cast<int>(std::ranges::distance(items));
}

/// An `Error` when the list is empty.
template <List Items>
void RequireElements(const Items& list) {
    if (std::ranges::empty(list)) {
        Engine::Fail("an empty list has no element to give");
    }
}

/// Resets every element and keeps the count.
template <List Items>
void CleanUp(Items& list) {
    for (auto& element : list) {
        element = Element<Items>();
    }
}

/// Order and repeats do not matter.
template <List Part, List Whole>
bool IsSubsetOf(const Part& a, const Whole& b) {
    return std::ranges::all_of(a, [&b](const auto& element) { return std::ranges::find(b, element) != std::end(b); });
}

/// The whole list `number` times over.
template <List Items>
std::vector<Element<Items>> Duplicate(const Items& list, int number) {
    std::vector<Element<Items>> repeated;
    for (int round = 0; round < number; ++round) {
        repeated.insert(repeated.end(), std::begin(list), std::end(list));
    }
    return repeated;
}

/// For a list of owning pointers: each element's own `Clone()`. A none stays none.
template <List Pointers>
std::vector<Element<Pointers>> Clone(const Pointers& list) {
    std::vector<Element<Pointers>> copies;
    for (const auto& element : list) {
        copies.push_back(element ? element->Clone() : nullptr);
    }
    return copies;
}

template <List Items, class Predicate>
std::optional<Element<Items>> Find(const Items& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found != std::end(list) ? std::optional<Element<Items>>(*found) : std::nullopt;
}

/// An `Error` when the list is empty.
template <List Items>
Element<Items> Last(const Items& list) {
    RequireElements(list);
    return list[Count(list) - 1];
}

/// The index wraps around the end. An `Error` when it is negative or the list is empty.
template <List Items>
Element<Items> NextItemClosedLoop(const Items& list, int index) {
    RequireElements(list);
    if (index < 0) {
        Engine::Fail("the index {} is negative", index);
    }
    return list[index % Count(list)];
}

/// Takes the last element off.
template <class T>
std::optional<T> Pop(std::vector<T>& items) {
    if (items.empty()) {
        return std::nullopt;
    }
    std::optional<T> last(std::move(items.back()));
    items.pop_back();
    return last;
}

template <std::ranges::forward_range Items>
std::optional<Element<Items>> RandomElement(const Items& items) {
    const int count = Count(items);
    if (count == 0) {
        return std::nullopt;
    }
    return *std::ranges::next(std::ranges::begin(items), Engine::Random::Get().Range(0, count));
}

/// Up to `elementCount` of the elements, in random order.
template <List Items>
std::vector<Element<Items>> GetRandomElements(const Items& list, int elementCount) {
    constexpr int keyLimit = 99999;
    std::vector<std::pair<int, int>> keyedPositions;
    keyedPositions.reserve(static_cast<std::size_t>(Count(list)));
    for (int position = 0; position < Count(list); ++position) {
        keyedPositions.emplace_back(Engine::Random::Get().Range(-keyLimit, keyLimit), position);
    }
    std::ranges::sort(keyedPositions);

    std::vector<Element<Items>> chosen;
    for (int rank = 0; rank < std::min(elementCount, Count(list)); ++rank) {
        chosen.push_back(list[keyedPositions[rank].second]);
    }
    return chosen;
}

/// Both ends are included. An `Error` unless they are in order and within the list.
template <List Items>
void ShuffleRange(Items& list, int startIndex, int endIndex) {
    if (startIndex < 0 || startIndex > endIndex || endIndex >= Count(list)) {
        Engine::Fail("cannot shuffle from {} to {} in a list of {}", startIndex, endIndex, Count(list));
    }
    for (int index = startIndex; index < endIndex; ++index) {
        std::ranges::swap(list[index], list[Engine::Random::Get().Range(index, endIndex + 1)]);
    }
}

template <List Items>
void Shuffle(Items& list) {
    if (!std::ranges::empty(list)) {
        ShuffleRange(list, 0, Count(list) - 1);
    }
}

} // namespace IListExtension
