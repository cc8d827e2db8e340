/*
 * Reads numbers from text by way of `std::from_chars`, which ignores the locale. Each reader trims
 * the text and demands that the number fill the rest; the real ones first take out well-placed
 * thousands commas.
 */
#include "engine/text/Parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // `std::from_chars` does not accept a plus sign, so it is removed. In "+-5" it stays, and the
    // text is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [rest, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || rest != end) {
        return std::nullopt;
    }
    return value;
}

/// True when every comma follows a digit, stands before the point, and is followed by exactly three digits.
bool IsGroupedByThousands(std::string_view text) {
    // In "1,000.5" the whole part ends at 5 and the comma stands at 1, four characters before that
    // end. In "0,5" the distance is two, so it fails.
    const std::size_t start = text.find_first_not_of("+-");
    const std::size_t end = std::min(text.find_first_not_of("0123456789,", start), text.size());
    const std::size_t firstComma = text.find(',');
    if (firstComma == start || text.rfind(',') > end || (end - firstComma) % 4 != 0) {
        return false;
    }
    for (std::size_t index = firstComma; index < end; ++index) {
        if ((text[index] == ',') != ((end - index) % 4 == 0)) {
            return false;
        }
    }
    return true;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    std::string ungrouped;
    // Commas in other places stay in the text, where the conversion stops at them and gives none.
    if (text.find(',') != std::string_view::npos && IsGroupedByThousands(text)) {
        ungrouped = text;
        std::erase(ungrouped, ',');
        text = ungrouped;
    }
    const std::optional<Real> value = ParseWhole<Real>(text);
    // `std::from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(Trim(text));
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(Trim(text));
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(Trim(text));
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(Trim(text));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    // For nothing but white space the search gives `npos`, and the whole text is removed.
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

} // namespace Engine
