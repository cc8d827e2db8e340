/*
 * Reads a setting's text as a truth value, a number or a random draw from a range, and fails with
 * what was expected and what was found. The plain readers pass their parsed result through
 * `Require`; the random ones take their bounds from `ReadRange`, which uses the plain readers in
 * turn.
 */
#include "data/settings/ValueAccessor.h"

#include "engine/core/Error.h"
#include "engine/core/Quote.h"
#include "engine/core/Random.h"
#include "engine/text/Parse.h"

#include <algorithm>
#include <cctype>

namespace {

template <class T>
T Require(std::optional<T> value, std::string_view expected, std::string_view text) {
    if (!value) {
        Engine::Fail("expected {}, found {}", expected, Engine::Quote(text));
    }
    return *value;
}

// Case and outer spaces do not matter, so " TRUE " is true, but "1" and "yes" are refused.
std::optional<bool> ParseBool(std::string_view text) {
    std::string word(Engine::Trim(text));
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

// "3-7" gives 3 and 7, and a lone "5" gives 5 twice. The split leaves no minus sign in a piece, so
// a bound is not negative; the shifted draw of `IntRandomAccessor` relies on that.
template <ValueAccessor Bound>
auto ReadRange(std::string_view text) {
    const std::vector<std::string> pieces = StringExtension::Split(text, '-');
    const auto low = Bound::Get(pieces[0]);
    const auto high = pieces.size() > 1 ? Bound::Get(pieces[1]) : low;
    if (low > high) {
        Engine::Fail("expected the lower bound first, found {}", Engine::Quote(text));
    }
    return std::pair(low, high);
}

} // namespace

bool BoolAccessor::Get(std::string_view text) {
    return Require(ParseBool(text), "true or false", text);
}

int IntAccessor::Get(std::string_view text) {
    return Require(Engine::ParseInt(text), "a whole number", text);
}

float FloatAccessor::Get(std::string_view text) {
    return Require(Engine::ParseFloat(text), "a number", text);
}

// Both bounds can come up: "3-7" draws from 2 to 6 and adds 1.
int IntRandomAccessor::Get(std::string_view text) {
    const auto [low, high] = ReadRange<IntAccessor>(text);
    // Drawn one lower, since `high + 1` may overflow and `low - 1` cannot.
    return Engine::Random::Get().Range(low - 1, high) + 1;
}

float FloatRandomAccessor::Get(std::string_view text) {
    const auto [low, high] = ReadRange<FloatAccessor>(text);
    return Engine::Random::Get().Range(low, high);
}
