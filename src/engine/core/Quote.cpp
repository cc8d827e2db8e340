#include "engine/core/Quote.h"

#include "engine/text/Utf8.h"

#include <fmt/format.h>

namespace Engine {
namespace {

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
        std::string_view rest = text;
        const char32_t point = TakeCharacter(rest);
        const std::string_view character = text.substr(0, text.size() - rest.size());
        // A broken sequence costs one byte, where the replacement character itself takes three.
        const bool isBroken = point == ReplacementCharacter && character.size() == 1;
        std::string piece = isBroken ? fmt::format("\\x{:02x}", static_cast<unsigned char>(character.front()))
                                     : EscapeOf(point, isQuoted);
        const std::size_t pieceWidth = piece.empty() ? 1 : piece.size();
        if (longest - width < pieceWidth) {
            shown += "…";
            break;
        }
        shown += piece.empty() ? character : piece;
        width += pieceWidth;
        text = rest;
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
