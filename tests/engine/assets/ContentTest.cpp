/*
 * Checks that content paths are read relative to the content folder, whichever slash they use, and
 * that JSON faults are reported with file and place.
 */
#include "engine/assets/Content.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, APathTakesEitherSlash_AndNeverLeavesTheFolder) {
    WriteContent("notes/deep/A.txt", "text");
    const Content& content = Content::Get();

    EXPECT_EQ(content.Read("notes\\deep\\A.txt"), "text");
    EXPECT_EQ(content.Read("/notes//deep/A.txt"), "text");
    // A leading slash does not make the path absolute: this looks for etc/passwd inside the
    // content folder and finds nothing.
    EXPECT_EQ(content.Read("/etc/passwd"), std::nullopt);
    EXPECT_EQ(content.Read("notes"), std::nullopt);
    // Climbing out is an error, not just a missing file.
    EXPECT_THAT([&] { content.Read("notes\\..\\..\\secret"); }, FailsWith("leaves the content folder"));
    EXPECT_THAT(content.List("notes", ".txt"), testing::ElementsAre("deep/A"));
}

TEST(Json, AFaultNamesTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"a\": [1,]\n}", "f.json: parse error at line 2"},
        {R"({"a": 1, "a": 2})", R"(f.json: the key "a" stands twice)"},
        {R"({"b": 1})", R"(f.json: "a" is missing)"},
        {R"({"a": [0, 1.5]})", "f.json: a/1: expected a whole number, found 1.5"},
        {R"({"a": [0, 3000000000]})", "f.json: a/1: expected a whole number that fits 32 bits"},
        {R"({"a": [0]})", "f.json: a: expected a list of 2, found a list of 1"},
        {std::string(5000, '['), "f.json: nested deeper"},
        // Outside text is quoted on one line and cut.
        {R"({"a": [0, "x\n)" + std::string(200, 'y') + R"("]})", R"(found "x\n)" + std::string(77, 'y') + "…\""},
        {R"({"a": ")" + std::string(200, 'y'), R"(last read: "\")" + std::string(78, 'y') + "…\""},
    };
    // Every text goes through the same chain of calls, and the first one that fails gives the
    // message. Quoted text is cut at 80 characters, counted after escaping: `x\n` takes 3 and
    // leaves room for 77.
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Json::Parse(text, "f.json")["a"].Items(2)[1].AsInt(); }, FailsWith(message));
    }
}

} // namespace
