#include "engine/core/Quote.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

/// The length of the UTF-8 sequence at the start of `text` and the code point that it holds, or a length of 0 where
/// the bytes are no such sequence: a stray continuation, a sequence cut short, an overlong form or a surrogate.
std::pair<std::size_t, char32_t> Decode(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, point = lead & 0x1f, least = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, point = lead & 0x0f, least = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, point = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (text.size() < length) {
        return {0, 0};
    }
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xc0) != 0x80) {
            return {0, 0};
        }
        point = point << 6 | (byte(index) & 0x3f);
    }
    if (point < least || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
        return {0, 0};
    }
    return {length, point};
}

/// Line and paragraph separators end a line in some viewers, and the bidirectional embeddings, overrides and isolates
/// show the text after them in another order than it is written; the direction marks move the text beside them.
bool IsLayoutControl(char32_t point) {
    return point == 0x2028 || point == 0x2029 || (point >= 0x202a && point <= 0x202e) ||
           (point >= 0x2066 && point <= 0x2069) || point == 0x200e || point == 0x200f || point == 0x061c;
}

/// The escape that shows a character, or nothing for a character that is shown as it is.
std::string EscapeOf(char32_t point, bool isQuoted) {
    switch (point) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '"': return isQuoted ? "\\\"" : "";
    case '\\': return isQuoted ? "\\\\" : "";
    default: break;
    }
    if (point < 0x20 || point == 0x7f) {
        return fmt::format("\\x{:02x}", static_cast<unsigned>(point));
    }
    if ((point >= 0x80 && point < 0xa0) || IsLayoutControl(point)) {
        return fmt::format("\\u{:04x}", static_cast<unsigned>(point));
    }
    return "";
}

/// `longest` counts the characters shown, an escape with all of its own, so that the text fits a line however much
/// of it is escaped. The cut falls between two characters and never within an escape.
std::string Shown(std::string_view text, std::size_t longest, bool isQuoted) {
    std::string shown;
    std::size_t width = 0;
    while (!text.empty()) {
        const auto [length, point] = Decode(text);
        std::string piece = length == 0 ? fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()))
                                        : EscapeOf(point, isQuoted);
        const std::size_t pieceWidth = piece.empty() ? 1 : piece.size();
        if (longest - width < pieceWidth) {
            shown += "…";
            break;
        }
        shown += piece.empty() ? text.substr(0, length) : piece;
        width += pieceWidth;
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

} // namespace

std::string Quote(std::string_view text, std::size_t longest) {
    return '"' + Shown(text, longest, true) + '"';
}

std::string Escape(std::string_view text, std::size_t longest) {
    return Shown(text, longest, false);
}

} // namespace Engine
