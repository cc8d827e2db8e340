/*
 * Fills composite formats and checks them. `TakePiece` cuts one piece after another off the front
 * of a format, and both filling and `PlaceholdersOf` loop over it, so they agree on what a
 * placeholder is. `AppendFilled` then writes one value with its style and padding. Problems are
 * logged by the outer functions, and the text is still completed.
 */
#include "engine/text/Format.h"

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Parse.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace Engine {
namespace {

constexpr int MaxWidth = 999;

struct Placeholder {
    int index = 0;
    int width = 0;
    std::string_view style;
};

/// A stretch of a format: plain text, one placeholder, or a brace that belongs to none.
struct Piece {
    // For a placeholder this is its source with the braces, ready to be shown when it cannot be
    // filled.
    std::string_view text;
    std::optional<Placeholder> placeholder;
    bool isStrayBrace = false;
};

// The first colon is found before the comma, because a style may hold commas: `0,-5:#,##0` is
// index 0, width -5 and style `#,##0`.
std::optional<Placeholder> ReadPlaceholder(std::string_view inside) {
    const std::size_t colon = inside.find(':');
    const std::string_view head = inside.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || !width || *width < -MaxWidth || *width > MaxWidth) {
        return std::nullopt;
    }
    return Placeholder{*index, *width, colon == inside.npos ? "" : inside.substr(colon + 1)};
}

// The format must not be empty. Each call removes at least one character, which is what ends the
// callers' loops.
Piece TakePiece(std::string_view& format) {
    const auto take = [&format](std::size_t length) {
        const std::string_view taken = format.substr(0, length);
        format.remove_prefix(taken.size());
        return taken;
    };
    // Without a brace this is `npos`, which is above 0 too, and `take` then gives all that is
    // left.
    if (const std::size_t brace = format.find_first_of("{}"); brace > 0) {
        return {.text = take(brace)};
    }
    if (format.starts_with("{{") || format.starts_with("}}")) {
        // Two braces are consumed and one is kept as text.
        return {.text = take(2).substr(1)};
    }
    // Stops at either brace, so in `{a{0}` the first brace is stray and `{0}` is still read as a
    // placeholder.
    const std::size_t close = format.find_first_of("{}", 1);
    if (format.front() == '{' && close != format.npos && format[close] == '}') {
        if (const std::optional<Placeholder> placeholder = ReadPlaceholder(format.substr(1, close - 1))) {
            return {.text = take(close + 1), .placeholder = placeholder};
        }
    }
    return {.text = take(1), .isStrayBrace = true};
}

/// False when the style had to be ignored.
bool AppendFilled(std::string& text, const Placeholder& placeholder, const FormatArgument& argument) {
    const std::size_t start = text.size();
    const bool isStyled = argument.AppendTo(text, placeholder.style);
    if (!isStyled) {
        // The refused style appended nothing, so the plain value does not come out twice.
        argument.AppendTo(text, {});
    }
    if (placeholder.width != 0) {
        // Counts characters rather than bytes, or accented text would be padded too little. For
        // 42, `{0,5}` puts three spaces before it and `{0,-5}` three after; a value longer than
        // the width is not cut.
        const int padding = std::abs(placeholder.width) - CountCharacters(std::string_view(text).substr(start));
        text.insert(placeholder.width > 0 ? start : text.size(), static_cast<std::size_t>(std::max(padding, 0)), ' ');
    }
    return isStyled;
}

} // namespace

bool FormatArgument::AppendTo(std::string& text, std::string_view style) const {
    return std::visit(
        [&]<class Value>(Value value) {
            if constexpr (std::is_arithmetic_v<Value>) {
                return AppendNumber(text, value, style);
            } else {
                // A text ignores the style and reports no problem.
                text += value;
                return true;
            }
        },
        m_Value);
}

void AppendFormatList(std::string& text, std::string_view format, std::span<const FormatArgument> arguments) {
    // Holds the last problem found, so that one call logs at most one error.
    std::string problem;
    for (std::string_view rest = format; !rest.empty();) {
        const Piece piece = TakePiece(rest);
        if (piece.placeholder && piece.placeholder->index < std::ssize(arguments)) {
            if (!AppendFilled(text, *piece.placeholder, arguments[piece.placeholder->index])) {
                problem = fmt::format("the style of {} does not suit its value", piece.text);
            }
            continue;
        }
        text += piece.text;
        if (piece.placeholder) {
            problem = fmt::format("there is no value for {}", piece.text);
        } else if (piece.isStrayBrace) {
            problem = "a brace belongs to no placeholder";
        }
    }
    if (!problem.empty()) {
        Log::Error("bad format {}: {}", Quote(format), problem);
    }
}

std::string FormatList(std::string_view format, std::span<const std::string> arguments) {
    std::string text;
    // The arguments only view the strings, which the caller keeps alive throughout the call.
    AppendFormatList(text, format, std::vector<FormatArgument>(arguments.begin(), arguments.end()));
    return text;
}

std::string ToText(FormatArgument value, std::string_view style) {
    std::string text;
    if (!AppendFilled(text, {.style = style}, value)) {
        Log::Error("the style {} does not suit the number {}", Quote(style), text);
    }
    return text;
}

std::optional<std::vector<int>> PlaceholdersOf(std::string_view format) {
    std::set<int> indexes;
    std::string sample;
    while (!format.empty()) {
        const Piece piece = TakePiece(format);
        // Every style suits an integer.
        if (piece.isStrayBrace || (piece.placeholder && !AppendFilled(sample, *piece.placeholder, 0))) {
            return std::nullopt;
        }
        if (piece.placeholder) {
            indexes.insert(piece.placeholder->index);
        }
    }
    // A format without placeholders gives an empty list, which differs from the null of a bad one.
    return std::vector(indexes.begin(), indexes.end());
}

} // namespace Engine
