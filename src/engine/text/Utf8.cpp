/*
 * Converts between UTF-8 and code points. Decoding and counting both loop over `TakeCharacter`, so
 * they agree on how many characters a broken text has. Each pass removes at least one byte, which
 * ends the loops.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>

namespace Engine {
namespace {

/// By the length of a sequence: a smaller character has a shorter spelling, which is its only valid one.
constexpr std::array<char32_t, 5> SmallestCharacter{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || text.size() < length - 1) {
        return ReplacementCharacter;
    }
    // Keeps the payload bits of the lead byte: 0xE2 has length 3 and leaves 0x2, which the bytes
    // 0x82 and 0xAC turn into 0x82 and then 0x20AC.
    char32_t character = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return ReplacementCharacter;
        }
        character = character << 6 | (byte & 0x3F);
    }
    if (character < SmallestCharacter[length] || !IsCharacter(character)) {
        return ReplacementCharacter;
    }
    // The rest goes only once the whole sequence has proved valid, so after a failure reading
    // resumes right behind the lead byte.
    text.remove_prefix(length - 1);
    return character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (!IsCharacter(character)) {
        character = ReplacementCharacter;
    }
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The low byte of the shifted mask is 0xC0, 0xE0 or 0xF0 for 1, 2 or 3 following bytes; the
    // cast drops the higher bits.
    text += static_cast<char>(0xFF80u >> following | character >> 6 * following);
    for (int index = following - 1; index >= 0; --index) {
        text += static_cast<char>(0x80 | (character >> 6 * index & 0x3F));
    }
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) {
        TakeCharacter(text);
    }
    return count;
}

} // namespace Engine
