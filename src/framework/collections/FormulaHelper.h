#pragma once

#include "framework/collections/IListExtension.h"

#include <cstdint>
#include <string_view>

namespace FormulaHelper {

using IListExtension::Shuffle;

/// None for an empty list.
template <IListExtension::List Items>
auto RandomValueInList(const Items& list) {
    return IListExtension::RandomElement(list);
}

constexpr int IntParseFast(char digit) {
    return static_cast<unsigned char>(digit) - '0';
}

/// For plain digits only: nothing is checked, not even a sign, and too large a number wraps around.
constexpr int IntParseFast(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char digit : digits) {
        value = value * 10 + static_cast<std::uint32_t>(IntParseFast(digit));
    }
    return static_cast<int>(value);
}

} // namespace FormulaHelper
