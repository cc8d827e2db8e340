#include "engine/core/Quote.h"

#include <fmt/format.h>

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

void Append(std::string& shown, std::string_view sequence, char32_t point) {
    switch (point) {
    case '\n': shown += "\\n"; return;
    case '\r': shown += "\\r"; return;
    case '\t': shown += "\\t"; return;
    case '"': shown += "\\\""; return;
    case '\\': shown += "\\\\"; return;
    default: break;
    }
    if (point < 0x20 || point == 0x7f) {
        shown += fmt::format("\\x{:02x}", static_cast<unsigned>(point));
    } else if (point >= 0x80 && point < 0xa0) {
        shown += fmt::format("\\u{:04x}", static_cast<unsigned>(point));
    } else {
        shown += sequence;
    }
}

std::string Shown(std::string_view text, std::size_t longest, bool isQuoted) {
    std::string shown;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters == longest) {
            shown += "…";
            break;
        }
        const auto [length, point] = Decode(text);
        if (length == 0) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        } else {
            // A line of its own keeps its quotes as they are.
            if ((point == '"' || point == '\\') && !isQuoted) {
                shown += static_cast<char>(point);
            } else {
                Append(shown, text.substr(0, length), point);
            }
            text.remove_prefix(length);
        }
        ++characters;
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
