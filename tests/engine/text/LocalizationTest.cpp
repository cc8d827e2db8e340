/*
 * Checks how terms become text in the chosen language, how that choice is kept and announced, and
 * how faulty term files are reported. The fixture writes a language list and two term files, with
 * German lacking "Sell" on purpose. Tests overwrite these files before the first lookup, or call
 * Restart to have them read anew.
 */
#include "engine/text/Localization.h"

#include "engine/text/TermCheck.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        WriteContent("languages.json", R"([{"name": "English", "code": "en"}, {"name": "German", "code": "de"}])");
        WriteContent("terms/English.json", R"({"Buy": "Buy", "Sell": "Sell"})");
        WriteContent("terms/German.json", R"({"Buy": "Kaufen"})");
    }
};

TEST_F(LocalizationTest, Translation_FallsBackToEnglishAndThenToTheTerm) {
    Localization::Get().SetLanguage("German");
    EXPECT_EQ(Translate("Buy"), "Kaufen");
    EXPECT_EQ(Translate("Sell"), "Sell");
    // Neither language has this term, so the term itself is returned, on the repeated lookup too.
    EXPECT_EQ(Translate("General/Nothing"), "General/Nothing");
    EXPECT_EQ(Translate("General/Nothing"), "General/Nothing");
    ExpectError(R"(no term "General/Nothing")");
}

TEST_F(LocalizationTest, Choice_NotifiesEveryTimeAndOutlastsTheRun) {
    std::vector<std::string> heard;
    // The listener translates inside the callback, so the new language must already be in force
    // when it is called.
    Localization::Get().OnLanguageChanged().Add({this, [&] { heard.push_back(Translate("Buy")); }});
    Localization::Get().SetLanguage("German");
    Localization::Get().SetLanguage("German");
    EXPECT_THAT([] { Localization::Get().SetLanguage("Elvish"); }, FailsWith("Elvish"));
    // Choosing German again notifies again, while the refused language adds no entry.
    EXPECT_THAT(heard, ElementsAre("Kaufen", "Kaufen"));

    Restart();
    EXPECT_EQ(Localization::Get().CurrentLanguage().code, "de");

    // The remembered language is now gone from the list, so the next start must fall back to
    // English.
    WriteContent("languages.json", R"([{"name": "English", "code": "en"}])");
    Restart();
    EXPECT_EQ(Localization::Get().CurrentLanguage().code, "en");
}

TEST_F(LocalizationTest, BrokenTerms_NameTheFileAndTheTerm) {
    WriteContent("terms/German.json", R"({"Buy": 3})");
    // No language is chosen here, yet the fault in the German file comes out at the first lookup.
    EXPECT_THAT([] { Translate("Buy"); }, FailsWith("terms/German.json: Buy"));
}

TEST_F(LocalizationTest, Check_FindsEachKindOfProblem) {
    // Each term except "Sound" carries one kind of problem. "Sound" shows what is allowed:
    // reordered placeholders, a missing number style, a line feed and Cyrillic letters.
    WriteContent("terms/English.json", R"({"Absent": "a", "Brace": "{0}", "Count": "{0} of {1}", "Glyph": "g",
                                           "Sound": "<b>{0}</b> of {1:N0}", "Tag": "t"})");
    WriteContent("terms/German.json", R"({"Brace": "{0", "Count": "{0}", "Extra": "e", "Glyph": "木",
                                          "Sound": "{1}\nß ж <b>{0}</b>", "Tag": "<color=grün>t</color>"})");
    EXPECT_THAT(FindTermProblems(),
                ElementsAre(R"(terms/German.json: "Absent": the term is missing)", HasSubstr("placeholder is broken"),
                            HasSubstr("placeholders differ"), HasSubstr("English has no such term"),
                            HasSubstr("U+6728"), HasSubstr("tag is broken")));
}

} // namespace
} // namespace Engine
