/*
 * Writes settings as name and text, then reads them through the typed getters of GeneralTable,
 * which parse the text according to the getter that is called. One text can therefore be valid for
 * one getter and an error for another. The last test hands texts straight to the accessors,
 * without a table.
 */
#include "TablesTest.h"
#include "data/settings/ValueAccessor.h"

#include <set>

namespace {

using testing::ElementsAre;
using testing::Optional;

using GeneralTableTest = TablesTest;

TEST_F(GeneralTableTest, EachGetter_ReadsItsKind) {
    WriteRows("General", R"({"Name": "Flag", "Value": " tRUE "}, {"Name": "Flags", "Value": "False, true"},
                            {"Name": "Whole", "Value": " -12 "}, {"Name": "Real", "Value": "1,000.5"},
                            {"Name": "List", "Value": "1, +2 ,3"}, {"Name": "Empty", "Value": ""})");
    const GeneralTable settings;

    EXPECT_TRUE(settings.Bool("Flag"));
    EXPECT_EQ(settings.Int("Whole"), -12);
    // For a single number the comma separates thousands. The same text read as an array below
    // splits there into 1 and 000.5.
    EXPECT_EQ(settings.Float("Real"), 1000.5f);
    EXPECT_EQ(settings.String("Whole"), " -12 ");
    EXPECT_THAT(settings.BoolArray("Flags"), Optional(ElementsAre(false, true)));
    EXPECT_THAT(settings.IntArray("List"), Optional(ElementsAre(1, 2, 3)));
    EXPECT_THAT(settings.FloatArray("Real"), Optional(ElementsAre(1.0f, 0.5f)));
    // Strings keep their blanks, though numbers and flags are trimmed.
    EXPECT_THAT(settings.StringArray("List"), Optional(ElementsAre("1", " +2 ", "3")));
    // An empty text is a list of one empty string, whereas an array of numbers refuses it.
    EXPECT_THAT(settings.StringArray("Empty"), Optional(ElementsAre("")));
}

TEST_F(GeneralTableTest, TheDefault_CoversAMissingKeyButNeverABadValue) {
    WriteRows("General", R"({"Name": "Capacity", "Value": "3.0"})");
    const GeneralTable settings;

    // Names are case-sensitive, so "capacity" is missing and the default applies.
    EXPECT_EQ(settings.Int("capacity", 5), 5);
    EXPECT_EQ(settings.IntRandom("Missing", 3), 3);
    EXPECT_EQ(settings.IntArray("Missing"), std::nullopt);
    EXPECT_THAT([&] { settings.Int("Capacity", 5); },
                FailsWith(R"(tables/General.json: the Value of "Capacity": expected a whole number, found "3.0")"));
}

TEST_F(GeneralTableTest, ARange_IsDrawnAnewWithBothEndsIncluded) {
    WriteRows("General", R"({"Name": "Range", "Value": "2 - 5"}, {"Name": "Single", "Value": "4"},
                            {"Name": "Top", "Value": "2147483647-2147483647"}, {"Name": "Real", "Value": "0.5-0.75"})");
    const GeneralTable settings;

    std::set<int> whole;
    std::set<float> real;
    for (int draw = 0; draw < 100; ++draw) {
        whole.insert(settings.IntRandom("Range"));
        real.insert(settings.FloatRandom("Real"));
    }
    EXPECT_THAT(whole, ElementsAre(2, 3, 4, 5));
    // Accepts 0.50 to 0.52 for the lowest draw; the line below accepts 0.73 to 0.75 for the
    // highest.
    EXPECT_NEAR(*real.begin(), 0.51f, 0.01f);
    EXPECT_NEAR(*real.rbegin(), 0.74f, 0.01f);
    EXPECT_EQ(settings.IntRandom("Single"), 4);
    // The upper end is the largest int, so including it by adding one would overflow.
    EXPECT_EQ(settings.IntRandom("Top"), 2147483647);
}

TEST_F(GeneralTableTest, ATextThatDoesNotFit_IsRefused) {
    for (const char* text : {"1", "yes", ""}) {
        EXPECT_THROW(BoolAccessor::Get(text), Engine::Error) << text;
    }
    // The last text is one more than an int can hold.
    for (const char* text : {"", "1,2,", "1,,2", "2147483648"}) {
        EXPECT_THROW(IntArrayAccessor::Get(text), Engine::Error) << text;
    }
    // A leading minus, a missing end and a reversed range are refused for both kinds.
    for (const char* text : {"-3-5", "3-", "5-3"}) {
        EXPECT_THROW(IntRandomAccessor::Get(text), Engine::Error) << text;
        EXPECT_THROW(FloatRandomAccessor::Get(text), Engine::Error) << text;
    }
}

} // namespace
