/*
 * Checks how the font manager treats fallback fonts that gain characters while the game runs. Such
 * a dynamic fallback is passed over when a font is asked for a character, and its gathered
 * characters can be cleared. The tests write small font files whose fallback lists differ in order
 * and in empty entries.
 */
#include "framework/fonts/TMPAtlasDynamicMgr.h"

#include "engine/text/Font.h"
#include "support/EngineTest.h"

using Engine::Font;

namespace Core {
namespace {

/// Nunito has it, and the default font's own typeface has not.
constexpr char32_t Cyrillic = U'Ж';

class TMPAtlasDynamicMgrTest : public EngineTest {
protected:
    static Font& Named(std::string_view path) { return Engine::Assets::Get().Load<Font>(path); }

    Font& MakeFont(std::string_view name, std::string_view fallbacks) {
        WriteContent(fmt::format("fonts/{}.json", name),
                     fmt::format(R"({{"file": "LilitaOne-Regular.ttf", "fallbacks": {}}})", fallbacks));
        return Named(name);
    }
};

TEST_F(TMPAtlasDynamicMgrTest, DynamicFallback_NeverCountsAsHoldingACharacterAndCanBeCleared) {
    TMPAtlasDynamicMgr fonts;
    fonts.OnInit();
    // Using the character through the default font puts it into its dynamic fallback, Nunito.
    Font::Default().Use(Cyrillic);
    ASSERT_TRUE(Named("Nunito").HasCharacter(Cyrillic));
    EXPECT_FALSE(fonts.HasCharacter(Font::Default(), Cyrillic));
    EXPECT_TRUE(fonts.HasCharacter(Font::Default(), U'A'));

    fonts.ClearFontAssetData();
    EXPECT_FALSE(Named("Nunito").HasCharacter(Cyrillic));
}

TEST_F(TMPAtlasDynamicMgrTest, Fallbacks_AreReadUpToTheFirstEmptyEntry) {
    WriteContent("fonts/Static.json", R"({"file": "Nunito-Black.ttf"})");
    const Font& whole = MakeFont("Whole", R"(["Static", "Nunito"])");
    // The static fallback is passed over here, but it is the one that supplies the character
    // below.
    EXPECT_EQ(TMPAtlasDynamicMgr::GetNextDynamicFontAsset(whole), &Named("Nunito"));
    EXPECT_TRUE(TMPAtlasDynamicMgr::HasCharacter(whole, Cyrillic));

    // The null comes first, so neither font after it is reached.
    const Font& cut = MakeFont("Default", R"([null, "Static", "Nunito"])");
    EXPECT_EQ(TMPAtlasDynamicMgr::GetNextDynamicFontAsset(cut), nullptr);
    EXPECT_FALSE(TMPAtlasDynamicMgr::HasCharacter(cut, Cyrillic));

    TMPAtlasDynamicMgr fonts;
    fonts.OnInit();
    Named("Nunito").Use(Cyrillic);
    fonts.ClearFontAssetData();
    // Nunito can't be reached through the cut list, so clearing leaves its character alone.
    EXPECT_TRUE(Named("Nunito").HasCharacter(Cyrillic));
}

} // namespace
} // namespace Core
