#pragma once

#include "engine/core/Enum.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Composite formats for what the player reads, the same in every locale: `Format("{0} x{1:N0}", name, count)`.
///
/// A placeholder is `{index}`, `{index:style}` or `{index,width:style}`; a negative width pads on the right. `{{` and
/// `}}` are braces. The styles apply to numbers, and round halves away from zero:
///
///     none     1000000, 0.25     a float with up to 7 significant digits, a double with up to 15
///     D2       07                integers only, padded with zeros
///     F1       1234.5            that many decimals, 2 without a count
///     N0       1,235             the same, with the thousands grouped
///     P0       25%               the same, times 100
///     x2, X2   0f, 0F            integers only, hexadecimal
///     0.##     2.46, 3           a picture: `0` is a digit, `#` a digit if needed, `,` groups, `%` is per cent
///
/// Formats come from translations, so a bad one never throws: it is logged as an error, a placeholder that cannot be
/// filled stays as written, and a style that does not suit its value is ignored.
namespace Engine {

/// One value for a placeholder. It only views a text, which must outlive it.
class FormatArgument {
public:
    template <std::integral Integer>
    FormatArgument(Integer value) : m_Value(static_cast<std::int64_t>(value)) {}

    FormatArgument(float value) : m_Value(value) {}
    FormatArgument(double value) : m_Value(value) {}
    FormatArgument(bool value) : FormatArgument(value ? "True" : "False") {}
    FormatArgument(char) = delete;
    FormatArgument(const char* text) : m_Value(std::string_view(text)) {}
    FormatArgument(std::string_view text) : m_Value(text) {}
    FormatArgument(const std::string& text) : m_Value(std::string_view(text)) {}

    /// The member's name, or the number where no member has it.
    template <DescribedEnum E>
    FormatArgument(E value) : m_Value(static_cast<std::int64_t>(value)) {
        if (const std::optional<std::string_view> name = EnumName(value)) {
            m_Value = *name;
        }
    }

    /// False, with nothing appended, when this is a number that the style does not suit.
    bool AppendTo(std::string& text, std::string_view style) const;

private:
    std::variant<std::int64_t, float, double, std::string_view> m_Value;
};

/// For arguments that are counted at run time.
void AppendFormatList(std::string& text, std::string_view format, std::span<const FormatArgument> arguments);
std::string FormatList(std::string_view format, std::span<const std::string> arguments);

/// Allocates nothing while `text` has room. Neither the format nor an argument may view `text`.
template <class... Args>
void AppendFormat(std::string& text, std::string_view format, const Args&... arguments) {
    AppendFormatList(text, format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    std::string text;
    AppendFormat(text, format, arguments...);
    return text;
}

/// One value as its placeholder would show it: `ToText(12.5f)`, `ToText(gold, "N0")`.
std::string ToText(FormatArgument value, std::string_view style = {});

/// The indexes that a format uses, sorted, each once. None when it has a stray brace or an unknown style.
std::optional<std::vector<int>> PlaceholdersOf(std::string_view format);

} // namespace Engine
