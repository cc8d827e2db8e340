/*
 * Checks the text helpers: time stamps and durations, reward texts, percentages, title case and
 * enum names. The cases are independent of each other and mostly pin down what happens to odd
 * input, which is replaced, left alone or refused depending on the helper.
 */
#include "engine/time/TrustedClock.h"
#include "framework/text/CurrencyExtension.h"
#include "framework/text/DateTimeExtension.h"
#include "framework/text/EnumExtensions.h"
#include "framework/text/StringExtension.h"
#include "support/EngineTest.h"

#include <cstdlib>

using namespace DateTimeExtension;
using namespace StringExtension;
using Engine::DateTime;
using Engine::TimeSpan;
using testing::ElementsAre;

namespace {

using TextHelpersTest = EngineTest;

TEST_F(TextHelpersTest, AStampIsReadInEveryKind_AndAnUnreadableOneIsNow) {
    const DateTime newYear(2024, 1, 1);
    const DateTime now = Engine::TrustedClock::UtcNow();
    // The text is the tick count with the UTC mark added: 638396640000000000 + 2^62.
    EXPECT_EQ(ToUniversalBinaryString(newYear), "5250082658427387904");

    // In POSIX notation this is seven hours east of UTC. The bare tick count below is read as
    // local time and moves back by seven hours; the negative stamp is marked as local but already
    // holds UTC ticks, so it does not move.
    setenv("TZ", "EAST-7", 1);
    tzset();
    const std::pair<std::string_view, DateTime> cases[] = {
        {" +5250082658427387904 ", newYear},
        {"638396640000000000", newYear - TimeSpan::FromHours(7)},
        {"-8584975396854775808", newYear},
        {"", now},
        {"abc", now},
        {"12.5", now},
        {"99999999999999999999", now},
        {"9223372036854775807", now},
        {"-1", now},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(ToBinaryUniversalDateTime(text), time) << text;
    }
    // The zone belongs to the whole process and would otherwise leak into later tests.
    unsetenv("TZ");
    tzset();
}

TEST_F(TextHelpersTest, TimesAreShownByTheirComponents) {
    EXPECT_EQ(ToTimeFormat(TimeSpan::FromSeconds(59 * 60 + 5)), "59:05");
    // Hours are the part left over after whole days, so 24 hours show none and 25 hours show 01.
    EXPECT_EQ(ToTimeFormat(TimeSpan::FromHours(24)), "00:00");
    EXPECT_EQ(ToTimeFormat(TimeSpan::FromMinutes(25 * 60 + 1)), "01:01:00");
    // Each part carries its own sign, parts of zero are left out, and a blank follows each part.
    EXPECT_EQ(ToReadableTimeFormat(TimeSpan::FromSeconds(-86404)), "-1d -4s ");
    EXPECT_EQ(ToReadableTimeFormat(TimeSpan::FromSeconds(0.5)), "0 seconds");
    // January 7, 2024 is a Sunday, the last day of a week that starts on Monday.
    EXPECT_EQ(ToISO8601(StartOfWeek(DateTime(2024, 1, 7, 9, 30), Engine::DayOfWeek::Monday)),
              "2024-01-01 00:00:00+00:00");
}

TEST_F(TextHelpersTest, ARewardTextLosesItsBlanks_AndKeepsItsParametersAsText) {
    const LootParams gold = ParseLootParams("Currency; Go ld ;007;");
    EXPECT_EQ(gold.LootType(), LootType::Currency);
    // Blanks go even from inside a word, and the closing semicolon yields an empty last parameter.
    EXPECT_THAT(gold.Params(), ElementsAre("Gold", "007", ""));
    EXPECT_THAT(ParseLootParams("Stamina").Params(), testing::IsEmpty());
    EXPECT_THAT([] { ParseLootParams("currency;Gold;1"); }, FailsWith(R"("currency;Gold;1")"));
    EXPECT_THAT([] { ParseLootParams(""); }, FailsWith("does not begin with"));
}

TEST_F(TextHelpersTest, TextsAreConvertedOrLeftAlone) {
    EXPECT_EQ(ToPercentage("0.3"), "30%");
    EXPECT_EQ(ToPercentage("abc"), "abc");
    // Only a closed pair of braces around plain digits counts, here {12}.
    EXPECT_TRUE(IsStringFormat("{x} {} {12} enemies"));
    EXPECT_FALSE(IsStringFormat("{x} {} {0:D2} {1"));
    EXPECT_EQ(ToTitleCase("the KING'S über-axe"), "The King's Über-Axe");
    EXPECT_EQ(EnumExtensions::ToEnum<CurrencyType>("Gem"), CurrencyType::Gem);
    EXPECT_EQ(EnumExtensions::ToEnum<CurrencyType>("3"), CurrencyType::SilverKey);
    EXPECT_THAT([] { EnumExtensions::ToEnum<CurrencyType>("gem"); }, FailsWith(R"("gem" is no CurrencyType)"));
    EXPECT_EQ(CurrencyExtension::NotEnough(CurrencyType::Gem), "Not enough Gems");
}

} // namespace
