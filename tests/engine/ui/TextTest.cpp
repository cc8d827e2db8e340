/*
 * Checks how a label finds its text, size and colours, and how its glyphs are drawn. The fixture
 * writes a term in two languages before a test builds its label, then the tests change language,
 * text or width and read back the fitted size or the vertices of the drawn scene. Faulty fields
 * must fail while the template is being made.
 */
#include "engine/ui/Text.h"

#include "UiTest.h"
#include "engine/render/ScenePass.h"
#include "engine/text/Localization.h"

namespace Engine {
namespace {

class TextTest : public UiTest {
protected:
    TextTest() {
        WriteContent("terms/English.json", R"({"Buy": "Buy"})");
        WriteContent("terms/German.json", R"({"Buy": "Jetzt kaufen"})");
    }

    /// The corner of each glyph that is drawn.
    static std::vector<Vertex> Glyphs() {
        DrawList list;
        ScenePass::Get().Draw(list);
        std::vector<Vertex> glyphs;
        // A glyph is a quad of four vertices, so each fourth vertex begins a new one.
        for (std::size_t index = 0; index < list.Vertices().size(); index += 4) {
            glyphs.push_back(list.Vertices()[index]);
        }
        return glyphs;
    }
};

TEST_F(TextTest, Term_FollowsTheLanguageUntilATextIsSet) {
    Build(R"("Label": {"Text": {"term": "Buy"}})");
    Text& text = Get<Text>("Label");
    const float englishWidth = text.GetWidget().Size().x;

    Localization::Get().SetLanguage("German");
    Step();
    EXPECT_EQ(text.GetText(), "Jetzt kaufen");
    // No size is given for the widget, so it grows with the longer text and the font need not
    // shrink.
    EXPECT_GT(text.GetWidget().Size().x, englishWidth * 2.0f);
    EXPECT_EQ(text.FittedSize(), text.FontSize());

    // Both calls feed the label its own text: it becomes "Jetzt kaufen x3" and then gains the
    // exclamation mark. From here on the term no longer counts, so the change of language below
    // leaves it alone.
    text.SetFormat("{0} x{1}", text.GetText(), 3);
    text.SetFormat("{0}!", text.GetText());
    Localization::Get().SetLanguage("English");
    EXPECT_EQ(text.GetText(), "Jetzt kaufen x3!");
}

TEST_F(TextTest, Label_ShrinksIntoItsWidgetAndRecovers) {
    Build(R"("Label": {"Widget": {"size": [160, 50]}, "Text": {"text": "Jetzt kaufen"}})");
    Text& text = Get<Text>("Label");
    EXPECT_LT(text.FittedSize(), 40.0f);
    EXPECT_FALSE(text.Overflows());

    text.SetText("Geschwindigkeitsbegrenzung");
    // The single long word does not fit into 160 pixels even when shrunk.
    EXPECT_TRUE(text.Overflows());

    text.GetWidget().SetWidth(900.0f);
    EXPECT_EQ(text.FittedSize(), 40.0f);
}

TEST_F(TextTest, Colour_LeavesOutlineAndTagsAloneButAlphaFadesAll) {
    Build(R"("Label": {"Text": {"text": "a<color=#00ff00>b</color>", "color": "#ff000080", "shadow": 0}})");
    const std::vector<Vertex> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    // The letters a and b come last, at 2 and 3, after their outlines. If the label's red tinted
    // the outline, no green would be left in it.
    EXPECT_EQ(glyphs[0].color.g, 0x20);
    EXPECT_LT(glyphs[0].color.a, 0x80);
    EXPECT_EQ(glyphs[2].color, (Rgba{255, 0, 0, 0x80}));
    EXPECT_EQ(glyphs[3].color, (Rgba{0, 255, 0, 0x80}));
}

TEST_F(TextTest, WorldCanvas_ShowsTheTextAsAScreenCanvasDoes) {
    Build(R"("Label": {"position": [100, 200], "Text": {"text": "7", "outline": 0}})");
    // At scale 0.01 the world position 1, 2 is the place 100, 200 on the screen canvas, so the two
    // labels must coincide.
    Make(R"({"Canvas": {"mode": "World"}, "position": [1, 2], "scale": 0.01,
             "children": {"Label": {"Text": {"text": "7", "outline": 0}}}})");
    Step();
    const std::vector<Vertex> glyphs = Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_LT(Distance(glyphs[0].position, glyphs[1].position), 0.01f);
    EXPECT_EQ(glyphs[0].uv, glyphs[1].uv);
}

TEST_F(TextTest, BadFields_AreTemplateErrors) {
    EXPECT_THAT([&] { Make(R"({"Text": {"term": "Bye"}})"); }, FailsWith(R"(no term "Bye")"));
    // The outline is measured against the font size, not in pixels, so 6 is out of range.
    EXPECT_THAT([&] { Make(R"({"Text": {"outline": 6}})"); }, FailsWith("share of the size"));
    EXPECT_THAT([&] { Make(R"({"Text": {"size": 0}})"); }, FailsWith("above 0"));
}

} // namespace
} // namespace Engine
