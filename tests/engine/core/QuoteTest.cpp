/*
 * Checks how Quote and Escape turn arbitrary bytes into one printable line. The first two tests
 * run tables of input and expected text through Quote, for its escapes and for its length limit.
 * The last runs Escape over a whole message and over text that is already escaped.
 */
#include "engine/core/Quote.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += piece;
    }
    return text;
}

TEST(Quote, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
    // The explicit length 3 carries the zero byte into the string, where a plain literal would end
    // at it.
    const std::pair<std::string, std::string> cases[] = {
        {"--fast", R"("--fast")"},
        {"Wälder, 森 & 🌲", R"("Wälder, 森 & 🌲")"},
        {"", R"("")"},
        {"x\nerror: forged\r\t", R"("x\nerror: forged\r\t")"},
        {"\x1b[31mred", R"("\x1b[31mred")"},
        {std::string("a\0b", 3), R"("a\x00b")"},
        {"\x7f", R"("\x7f")"},
        {"\u0085 \u009b", R"("\u0085 \u009b")"},
        {"\u2028 \u2029 \u202e \u2066", R"("\u2028 \u2029 \u202e \u2066")"},
        {"\u200e \u200f \u061c", R"("\u200e \u200f \u061c")"},
        {R"(say "hi" \)", R"("say \"hi\" \\")"},
        // Bytes that are not UTF-8: stray, overlong, a surrogate, past U+10FFFF, and a sequence cut short.
        {"\xff \x80 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80", R"("\xff \x80 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80")"},
        {"ab\xc3", R"("ab\xc3")"},
        // The replacement character itself is text like any other.
        {"\ufffd", "\"\ufffd\""},
        {"\xe2\x80 ok", R"("\xe2\x80 ok")"},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(Quote(text), quoted) << text;
    }
}

TEST(Quote, CutsWhatItShowsPastItsLengthBetweenCharacters) {
    const std::string a79 = Repeat("a", 79);
    // The limit is 80 characters as shown, not bytes: 79 and a two-byte é still fit. A newline
    // takes two places, 79 + 2 = 81, so it is dropped whole, while 20 escapes of four places fill
    // 80 exactly.
    const std::pair<std::string, std::string> cases[] = {
        {a79 + "b", '"' + a79 + "b\""},
        {a79 + "bc", '"' + a79 + "b…\""},
        {a79 + "éz", '"' + a79 + "é…\""},
        {a79 + "🌲z", '"' + a79 + "🌲…\""},
        // An escape is shown whole or not at all, and counts as long as it is shown.
        {a79 + "\n", '"' + a79 + "…\""},
        {Repeat("\x1b", 100), '"' + Repeat(R"(\x1b)", 20) + "…\""},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(Quote(text), quoted) << text;
    }
    EXPECT_EQ(Quote("abcdef", 3), R"("abc…")");
}

TEST(Quote, EscapeKeepsALineWholeAndItsQuotesAsTheyAre) {
    // Over 200 characters long, so a cut at 80 would show. The first \n is a backslash and a
    // letter already, which Escape must not double.
    const std::string line = R"(unknown argument "x\ny": )" + Repeat("long ", 40) + "\n\x1b[2J";
    const std::string escaped = Escape(line);
    EXPECT_EQ(escaped, R"(unknown argument "x\ny": )" + Repeat("long ", 40) + R"(\n\x1b[2J)");
    EXPECT_EQ(Escape(escaped), escaped);
    EXPECT_EQ(Escape(Quote("a\nb")), Quote("a\nb"));
}

} // namespace
