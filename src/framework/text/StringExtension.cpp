/*
 * Reads saved stamps, percentages, placeholders and rewards out of text, and cases titles. Bad
 * input is met in different ways: a stamp falls back to the clock or to none, a percentage comes
 * back unchanged, and a reward of unknown type raises an error. The reward parser builds on
 * `Split` and relies on its result never being empty.
 */
#include "framework/text/StringExtension.h"

#include "engine/core/Error.h"
#include "engine/core/Quote.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/text/Utf8.h"
#include "engine/time/TrustedClock.h"
#include "framework/text/DateTimeExtension.h"

#include <algorithm>
#include <locale>

namespace StringExtension {
namespace {

// Splits a stamp into its lower 62 bits, the ticks, and the two bits above them. `UtcFlag` + 5
// gives tick 5 as it stands, while a bare 5 is tick 5 of local time and is converted. Ticks out of
// range give none.
std::optional<Engine::DateTime> Unpack(std::int64_t packed) {
    constexpr std::int64_t tickBits = DateTimeExtension::UtcFlag - 1;
    const std::optional<Engine::DateTime> time = Engine::DateTime::FromTicks(packed & tickBits);
    // The two top bits tell the kind. Without either, the ticks are the device's local time.
    const bool hasNoKind = (packed & ~tickBits) == 0;
    return time && hasNoKind ? time->LocalToUtc() : time;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one empty piece makes an empty text give one piece, and "a;;b" give "a", ""
    // and "b".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

Engine::DateTime ToBinaryUniversalDateTime(std::string_view text) {
    const std::optional<Engine::DateTime> time = ReadBinaryUniversalDateTime(text);
    return time ? *time : Engine::TrustedClock::UtcNow();
}

std::optional<Engine::DateTime> ReadBinaryUniversalDateTime(std::string_view text) {
    const std::optional<std::int64_t> packed = Engine::ParseInt64(text);
    return packed ? Unpack(*packed) : std::nullopt;
}

std::string ToPercentage(std::string_view value) {
    const std::optional<float> number = Engine::ParseFloat(value);
    return number ? Engine::Format("{0}%", *number * 100.0f) : std::string(value);
}

bool IsStringFormat(std::string_view value) {
    // The search resumes just after each brace, so "{{0}" is still found at its second one.
    for (std::size_t open = value.find('{'); open != value.npos; open = value.find('{', open + 1)) {
        const std::size_t end = value.find_first_not_of("0123456789", open + 1);
        // There must be a digit, and the brace must close right after the digits: "{}", "{0:D2}"
        // and an unclosed "{12" do not count.
        if (end != value.npos && end > open + 1 && value[end] == '}') {
            return true;
        }
    }
    return false;
}

std::string ToTitleCase(std::string_view title) {
    // The constructor throws `std::runtime_error` on a system that has no locale of this name.
    const std::locale unicode("C.UTF-8");
    std::string result;
    bool isInWord = false;
    for (const char32_t character : Engine::DecodeUtf8(title)) {
        const auto letter = static_cast<wchar_t>(character);
        const wchar_t cased = isInWord ? std::tolower(letter, unicode) : std::toupper(letter, unicode);
        Engine::AppendUtf8(result, static_cast<char32_t>(cased));
        // Apostrophes and digits carry a word on but do not start one: "don't" gives "Don't" and
        // "b2b" gives "B2b", but "3rd" gives "3Rd".
        isInWord = std::isalpha(letter, unicode) || (isInWord && (letter == L'\'' || std::isdigit(letter, unicode)));
    }
    return result;
}

LootParams ParseLootParams(std::string_view value) {
    std::string text(value);
    // Blanks inside a piece go too, so "Unit Card" reads as "UnitCard". Tabs and line breaks stay.
    std::erase(text, ' ');
    std::vector<std::string> pieces = Split(text, ';');
    const std::optional<LootType> type = Engine::EnumFromName<LootType>(pieces.front());
    if (!type) {
        Engine::Fail("the reward {} does not begin with Currency, UnitCard or Stamina", Engine::Quote(value));
    }
    // Only the parameters remain: "Currency;Gold;100" leaves "Gold" and "100", and a type on its
    // own leaves an empty list.
    pieces.erase(pieces.begin());
    return {*type, std::move(pieces)};
}

} // namespace StringExtension
