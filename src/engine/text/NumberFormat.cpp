/*
 * Appends numbers to a text in a chosen style, working on their decimal digits and not on the
 * binary value. A finite number becomes a `Decimal`; the style, a letter with a count or a picture
 * of digit places, becomes a `Shape`; `AppendShaped` then scales, rounds and writes the one by the
 * other. The general style takes its shape from the number itself. Hexadecimal, infinity and NaN
 * are written directly, without a `Decimal`.
 */
#include "engine/text/NumberFormat.h"

#include "engine/text/Parse.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace Engine {
namespace {

/// A number as its significant decimal digits. Rounding these, and not the binary value, makes 2.675 read 2.68.
class Decimal {
public:
    explicit Decimal(std::int64_t value) : m_IsNegative(value < 0) {
        // Negating as unsigned gives even the lowest value its magnitude, where a signed negation
        // would overflow.
        const auto bits = static_cast<std::uint64_t>(value);
        const char* end = std::to_chars(m_Digits.begin(), m_Digits.end(), m_IsNegative ? 0 - bits : bits).ptr;
        // The point stays put when the zeros are dropped: 1200 becomes the digits "12" with the
        // point after the fourth place.
        m_Count = m_Point = static_cast<int>(end - m_Digits.begin());
        DropTrailingZeros();
    }

    Decimal(double value, int significantDigits) : m_IsNegative(value < 0.0), m_Count(significantDigits) {
        // "d.dddddde+xx"
        std::array<char, 32> text{};
        const char* end =
            std::to_chars(text.begin(), text.end(), std::fabs(value), std::chars_format::scientific, m_Count - 1).ptr;
        m_Digits[0] = text[0];
        std::copy_n(text.begin() + 2, m_Count - 1, m_Digits.begin() + 1);
        // The exponent starts behind the digits, the "." and the "e", so `m_Count + 2` characters
        // in. It belongs to the first digit, hence the 1: 2.675 has exponent 0 and its point after
        // one digit.
        m_Point = ParseInt({text.cbegin() + m_Count + 2, end}).value() + 1;
        DropTrailingZeros();
    }

    /// What has been rounded to zero has no sign.
    bool IsNegative() const { return m_IsNegative && m_Count > 0; }

    /// The power of ten of the first digit.
    int Exponent() const { return m_Count > 0 ? m_Point - 1 : 0; }

    int WholeDigits() const { return m_Count > 0 ? std::max(m_Point, 0) : 0; }
    int Decimals() const { return m_Count > 0 ? std::max(m_Count - m_Point, 0) : 0; }

    // Places beyond the stored digits read as zero, which pads a number on either side. With the
    // digits 2675 and the point after the 2, place -2 is index 2, the 7.
    char DigitAt(int powerOfTen) const {
        const int index = m_Point - 1 - powerOfTen;
        return index >= 0 && index < m_Count ? m_Digits[index] : '0';
    }

    void Scale(int powerOfTen) { m_Point += powerOfTen; }

    /// Halves go away from zero.
    void Round(int decimals) {
        // This must be read before the cut, which would hide the digit.
        const bool roundsUp = DigitAt(-decimals - 1) >= '5';
        // A digit that rounds up lies among the stored ones, so the cut then ends exactly at the
        // last place kept. With nothing left the number is zero, as 0.0004 is at two decimals.
        m_Count = std::clamp(m_Point + decimals, 0, m_Count);
        if (roundsUp) {
            IncrementLastDigit();
        }
        DropTrailingZeros();
    }

private:
    void IncrementLastDigit() {
        while (m_Count > 0 && m_Digits[m_Count - 1] == '9') {
            // A 9 that carries can be dropped, since missing digits read as zero.
            --m_Count;
        }
        if (m_Count > 0) {
            ++m_Digits[m_Count - 1];
        } else {
            // The carry ran past the first digit, so a 1 takes the place before it: 9.99 at one
            // decimal is cut to "99" and becomes "1" with the point one further, which is 10. In
            // the same way 0.005 gives 0.01 at two decimals.
            m_Digits[m_Count++] = '1';
            ++m_Point;
        }
    }

    void DropTrailingZeros() {
        while (m_Count > 0 && m_Digits[m_Count - 1] == '0') {
            --m_Count;
        }
    }

    bool m_IsNegative = false;
    // Characters from '0' to '9', of which the first `m_Count` are in use. Twenty have room for
    // every 64-bit magnitude.
    std::array<char, 20> m_Digits{};
    // Zero stands for the number zero, whatever `m_Point` is.
    int m_Count = 0;
    /// How many of the digits stand before the point. It may be negative, or more than there are.
    int m_Point = 0;
};

/// What every style but the hexadecimal one comes down to.
struct Shape {
    // The picture "#.##" sets this to 0, and 0.5 then reads ".5".
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
    // Both are views, mostly into the style, so a shape must not outlive the style's text.
    std::string_view prefix;
    std::string_view suffix;
};

/// A letter and an optional count of up to two digits, such as "N0".
struct StandardStyle {
    char letter = 'G';
    std::optional<int> count;
};

std::optional<StandardStyle> ReadStandardStyle(std::string_view style) {
    if (style.empty()) {
        return StandardStyle{};
    }
    // Clearing this bit makes a small ASCII letter a capital. It also moves digits, "#" and "."
    // below 'A', so that pictures starting with them are refused here.
    const auto letter = static_cast<char>(style.front() & ~0x20);
    if (letter < 'A' || letter > 'Z' || style.size() > 3 || style.find_first_not_of("0123456789", 1) != style.npos) {
        return std::nullopt;
    }
    // After a lone letter the rest is empty, for which `ParseInt` gives none.
    return StandardStyle{letter, ParseInt(style.substr(1))};
}

/// A picture such as "#,##0.0#%": one run of digit places, with any text around it.
std::optional<Shape> ReadPicture(std::string_view style) {
    const std::size_t start = style.find_first_of("0#.");
    // With no digit place, `npos + 1` wraps to 0 and the style is refused below. "#,##0.0#%" has
    // the places "#,##0.0#": at least one whole digit, one or two decimals, grouping, and "%" as
    // suffix.
    const std::size_t end = style.find_last_of("0#") + 1;
    if (start >= end) {
        return std::nullopt;
    }
    const std::string_view places = style.substr(start, end - start);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view decimals = places.substr(std::min(whole.size() + 1, places.size()));
    if (whole.find_first_not_of("0#,") != whole.npos || decimals.find_first_not_of("0#") != decimals.npos) {
        return std::nullopt;
    }
    const std::string_view padded = whole.substr(std::min(whole.find('0'), whole.size()));
    return Shape{.minWholeDigits = static_cast<int>(std::ssize(padded) - std::ranges::count(padded, ',')),
                 .minDecimals = static_cast<int>(decimals.rfind('0') + 1),
                 .maxDecimals = static_cast<int>(decimals.size()),
                 .isGrouped = whole.find(',') != whole.npos,
                 .prefix = style.substr(0, start),
                 .suffix = style.substr(end)};
}

std::optional<Shape> ShapeOf(StandardStyle style, bool isInteger) {
    const int decimals = style.count.value_or(2);
    switch (style.letter) {
    // The count pads with zeros, so 42 in "D5" reads 00042. A real number has no such style.
    case 'D': return isInteger ? std::optional(Shape{std::max(style.count.value_or(1), 1)}) : std::nullopt;
    case 'F': return Shape{.minDecimals = decimals, .maxDecimals = decimals};
    case 'N': return Shape{.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true};
    case 'P': return Shape{.minDecimals = decimals, .maxDecimals = decimals, .isGrouped = true, .suffix = "%"};
    default: return std::nullopt;
    }
}

void AppendShaped(std::string& text, Decimal number, const Shape& shape) {
    // This has to come before the rounding: 0.1234 in "P1" becomes 12.34 and then 12.3%.
    if (shape.prefix.find('%') != shape.prefix.npos || shape.suffix.find('%') != shape.suffix.npos) {
        number.Scale(2);
    }
    number.Round(shape.maxDecimals);
    // Asked after the rounding, so that -0.001 at two decimals reads 0.00 without a sign.
    if (number.IsNegative()) {
        text += '-';
    }
    text += shape.prefix;
    for (int power = std::max(number.WholeDigits(), shape.minWholeDigits) - 1; power >= 0; --power) {
        text += number.DigitAt(power);
        // A comma follows the thousands, the millions and so on, also among padding zeros: 5 in
        // "0,000" reads 0,005.
        if (shape.isGrouped && power > 0 && power % 3 == 0) {
            text += ',';
        }
    }
    const int decimals = std::max(number.Decimals(), shape.minDecimals);
    if (decimals > 0) {
        text += '.';
    }
    for (int place = 1; place <= decimals; ++place) {
        text += number.DigitAt(-place);
    }
    text += shape.suffix;
}

void AppendGeneral(std::string& text, Decimal number, bool isInteger) {
    // No amount that a player can own is ever shown with an exponent.
    const int exponent = number.Exponent();
    // From 0.0001 up to just below 1e15 a real number is written out in full.
    const bool isPlain = isInteger || (exponent > -5 && exponent < 15);
    if (!isPlain) {
        // One digit is left before the point, and the exponent is written behind: 1.5e20 reads
        // 1.5E+20.
        number.Scale(-exponent);
    }
    AppendShaped(text, number, {.maxDecimals = number.Decimals()});
    if (!isPlain) {
        fmt::format_to(std::back_inserter(text), "E{:+03}", exponent);
    }
}

bool AppendDecimal(std::string& text, const Decimal& number, std::string_view style, bool isInteger) {
    const std::optional<StandardStyle> standard = ReadStandardStyle(style);
    if (standard && standard->letter == 'G' && !standard->count) {
        AppendGeneral(text, number, isInteger);
        return true;
    }
    // A letter with up to two digits is not tried as a picture, even when no style has that
    // letter.
    const std::optional<Shape> shape = standard ? ShapeOf(*standard, isInteger) : ReadPicture(style);
    if (shape) {
        AppendShaped(text, number, *shape);
    }
    return shape.has_value();
}

bool AppendReal(std::string& text, double value, int significantDigits, std::string_view style) {
    // Infinity and NaN have no digits to convert, so they must not reach `Decimal`.
    if (std::isfinite(value)) {
        return AppendDecimal(text, Decimal(value, significantDigits), style, false);
    }
    text += std::isnan(value) ? "NaN" : value > 0.0 ? "Infinity" : "-Infinity";
    return true;
}

} // namespace

bool AppendNumber(std::string& text, std::int64_t value, std::string_view style) {
    if (const std::optional<StandardStyle> standard = ReadStandardStyle(style); standard && standard->letter == 'X') {
        // The case of the style's letter sets the case of the digits, and the count is the least
        // width: 255 in "X4" reads 00FF.
        fmt::format_to(std::back_inserter(text), fmt::runtime(style.front() == 'x' ? "{:0{}x}" : "{:0{}X}"), value,
                       standard->count.value_or(1));
        return true;
    }
    return AppendDecimal(text, Decimal(value), style, true);
}

// Seven digits hide what widening to double brings to light: 0.1f reads 0.1 and not 0.10000000149.
bool AppendNumber(std::string& text, float value, std::string_view style) {
    return AppendReal(text, value, 7, style);
}

// Fifteen digits hide the usual binary residue, so 0.1 + 0.2 reads 0.3.
bool AppendNumber(std::string& text, double value, std::string_view style) {
    return AppendReal(text, value, 15, style);
}

} // namespace Engine
