#pragma once

#include "framework/text/StringExtension.h"

#include <string>
#include <string_view>
#include <vector>

/// A reader of a setting's text. A text that does not fit is an `Error`, never a default.
template <class Reader>
concept ValueAccessor = requires(std::string_view text) { Reader::Get(text); };

/// The text as it is. All other readers ignore the white space around a value.
struct StringAccessor {
    static std::string Get(std::string_view text) { return std::string(text); }
};

/// "true" or "false", in any letter case.
struct BoolAccessor {
    static bool Get(std::string_view text);
};

struct IntAccessor {
    static int Get(std::string_view text);
};

struct FloatAccessor {
    static float Get(std::string_view text);
};

/// Values between commas. An empty piece is a value too, so "1,2," is no list of numbers.
template <ValueAccessor Element>
struct ArrayAccessor {
    static auto Get(std::string_view text) {
        std::vector<decltype(Element::Get(text))> values;
        for (const std::string& piece : StringExtension::Split(text, ',')) {
            values.push_back(Element::Get(piece));
        }
        return values;
    }
};

using StringArrayAccessor = ArrayAccessor<StringAccessor>;
using BoolArrayAccessor = ArrayAccessor<BoolAccessor>;
using IntArrayAccessor = ArrayAccessor<IntAccessor>;
using FloatArrayAccessor = ArrayAccessor<FloatAccessor>;

/// A fresh draw from "low-high", both included. A single number is both bounds; neither can be negative.
struct IntRandomAccessor {
    static int Get(std::string_view text);
};

struct FloatRandomAccessor {
    static float Get(std::string_view text);
};

/// The readers as objects. They hold no state, so one is as good as another.
namespace ValueAccessorFactory {

constexpr BoolAccessor Bool() {
    return {};
}

constexpr IntAccessor Int() {
    return {};
}

constexpr FloatAccessor Float() {
    return {};
}

} // namespace ValueAccessorFactory
