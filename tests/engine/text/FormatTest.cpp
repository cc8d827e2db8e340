/*
 * Checks the way from values to text and back. Format runs one value through one pattern per case,
 * the parsers return nullopt for whatever they reject, and UTF-8 is decoded and encoded again. A
 * bad pattern does not throw: it logs an error and still yields readable text, so that test checks
 * both the result and the log.
 */
#include "engine/text/Format.h"

#include "engine/text/Parse.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <limits>

namespace Engine {
namespace {

using FormatTest = EngineTest;

// The Boost macro records the enumerators' names, which lets Format write Coin::Gem as "Gem".
BOOST_DEFINE_ENUM_CLASS(Coin, Gold, Gem)

struct Case {
    std::string_view format;
    FormatArgument value;
    std::string_view expected;
};

TEST_F(FormatTest, Values_AreWrittenInTheirStyle) {
    // Halves round away from zero, and a result of zero loses its minus sign. Rounding starts from
    // the short decimal form: 2.675f is stored as about 2.67499995 and still gives 2.68. Padding
    // counts characters, not bytes, so "да" in width 4 gets two spaces, and a width that is too
    // small cuts nothing.
    const Case cases[] = {
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"{0}", 0, "0"},
        {"{0}", -0.0f, "0"},
        {"{0}", 1e6f, "1000000"},
        {"{0}", 25e6f, "25000000"},
        {"{0}", 0.3f * 100.0f, "30"},
        {"{0}", 1.0f / 3.0f, "0.3333333"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 0.0001f, "0.0001"},
        {"{0}", -0.000015, "-1.5E-05"},
        {"{0}", 1e300, "1E+300"},
        {"{0:F1}", std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {"{0}", true, "True"},
        {"Currency/{0}", Coin::Gem, "Currency/Gem"},
        {"{0:D2}", 7, "07"},
        {"{0:D2}", -7, "-07"},
        {"{0:D2}", 120, "120"},
        {"{0:f2}", 59.999f, "60.00"},
        {"{0:F2}", 2.675f, "2.68"},
        {"{0:F0}", 0.5f, "1"},
        {"{0:F1}", -0.04f, "0.0"},
        {"{0:F1}", 0.006f, "0.0"},
        {"{0:N0}", 999999.5, "1,000,000"},
        {"{0:N}", -123456, "-123,456.00"},
        {"{0:P0}", 0.25f, "25%"},
        {"{0:x2}{0:X}", 15, "0fF"},
        {"{0:0.##}", 12.5f, "12.5"},
        {"{0:0.##}", 3.0f, "3"},
        {"{0:0.##}", 2.456f, "2.46"},
        {"{0:0}d", 0, "0d"},
        {"{0:00}", 8.5f, "09"},
        {"{0:#,##0.0# m}", 1234, "1,234.0 m"},
        {"{0:+0.#%}", 0.125f, "+12.5%"},
        {"[{0,4}][{0,-4}][{0,1}]", "да", "[  да][да  ][да]"},
        {"{0,5:D2}", 3, "   03"},
        {"{{{0}}}", 1, "{1}"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Format(test.format, test.value), test.expected) << test.format;
    }
}

TEST_F(FormatTest, Arguments_AreTakenByIndexAndAppendedInPlace) {
    std::string text = "Left: ";
    // Arguments may repeat, come in any order or stay unused, and the text already in the string
    // is kept.
    AppendFormat(text, "{1}/{0} {1}", 30, std::string("x"), "unused");
    EXPECT_EQ(text, "Left: x/30 x");
    EXPECT_EQ(FormatList("{1}{0}", std::vector<std::string>{"a", "b"}), "ba");
    EXPECT_EQ(ToText(12480, "N0"), "12,480");
}

TEST_F(FormatTest, BadFormat_IsLoggedAndStaysReadable) {
    // A placeholder that cannot be read is copied as it stands while the others are still filled.
    // If only the style is unsuitable, the value is written plainly.
    const Case cases[] = {
        {"Kill {1} of {0}", 5, "Kill {1} of 5"},
        {"Kill {x} of {0}", 5, "Kill {x} of 5"},
        {"{0 and {0}", 5, "{0 and 5"},
        {"{0} }", 5, "5 }"},
        {"{", 5, "{"},
        {"{0,2000000000}", 5, "{0,2000000000}"},
        {"{0:Q}", 5, "5"},
        {"{0:D2}", 1.5f, "1.5"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Format(test.format, test.value), test.expected);
        ExpectError(test.format);
    }
}

TEST(ParseTest, Integers_AreWholeTextsInRange) {
    EXPECT_EQ(ParseInt(" +12\t"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(ParseInt64("5250082658427387904"), 5250082658427387904);
    // The last text is one above the largest int and must be refused, not wrapped.
    for (const char* text : {"", " ", "+", "+-1", "1 2", "12.5", "1,000", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
}

TEST(ParseTest, Reals_HaveAPointAndMayGroupThousands) {
    EXPECT_EQ(ParseFloat(" .25 "), 0.25f);
    EXPECT_EQ(ParseFloat("-1,234,000.5"), -1234000.5f);
    EXPECT_EQ(ParseDouble("+1E+300"), 1e300);
    // Commas are accepted only between full groups of three before the point. 1e300 is too large
    // for a float, though ParseDouble takes it.
    for (const char* text : {"", ".", "0,5", ",100", "1,00,000", "1.000,000", "1.5f", "nan", "inf", "1e300"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
}

TEST(Utf8Test, EveryLength_SurvivesARoundTrip) {
    std::string text;
    // The four characters take one, two, three and four bytes.
    for (const char32_t character : DecodeUtf8("aß€😀")) {
        AppendUtf8(text, character);
    }
    EXPECT_EQ(text, "aß€😀");
    EXPECT_EQ(DecodeUtf8(text), U"aß€😀");
}

TEST(Utf8Test, BrokenBytes_AreReplacedWithoutEatingWhatFollows) {
    // A lead byte without its continuation is replaced alone, so the "z" survives. The overlong
    // pair and the cut-off sequence at the end give one replacement per byte.
    EXPECT_EQ(DecodeUtf8("\xD0z\xC0\x80z\xE2\x82"), U"\uFFFDz\uFFFD\uFFFDz\uFFFD\uFFFD");
}

} // namespace
} // namespace Engine
