/*
 * Follows text from markup through line breaking and fitting to the vertices drawn from the glyph
 * atlas. A layout is used in a fixed order: Set gives it text and style, Fit breaks and shrinks it
 * into a box, and only then are its lines read or drawn. Drawing fills the shared atlas, so the
 * later tests count glyphs, pages and batches, and check that a layout drawn before stays correct
 * when the atlas changes.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/DrawText.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

#include <functional>

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float Unbounded = TextLayout::Unbounded;

class TextLayoutTest : public EngineTest {
protected:
    // Measures in the default style without a width limit. It overwrites the text in m_Layout, so
    // call it before setting the text under test.
    float WidthOf(std::string_view text) {
        m_Layout.Set(text, {});
        return m_Layout.Measure().x;
    }

    // Rebuilds the lines from the letters that were placed, so dropped spaces and substituted
    // characters show in the result.
    std::vector<std::string> Lines(std::string_view text, Vec2 box, const TextStyle& style = {}) {
        m_Layout.Set(text, style);
        m_Layout.Fit(box);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : m_Layout.Lines()) {
            lines.emplace_back();
            for (const TextLayout::Letter& letter : line.letters) {
                AppendUtf8(lines.back(), letter.character);
            }
        }
        return lines;
    }

    // Draws the text already fitted into m_Layout and adds to m_List without resetting it. Shadow
    // and outline make three layers of each letter.
    void Draw(float scale) {
        m_List.PushTransform(Affine::From({500.0f, 500.0f}, 0.0f, Vec2(scale)));
        DrawText(m_List, m_Layout, {}, {.outline = 0.1f, .shadow = {0.0f, -0.07f}});
        m_List.Pop();
    }

    TextLayout m_Layout;
    DrawList m_List;
};

TEST(MarkupTest, Tags_NestAndMalformedOnesStay) {
    MarkupReader reader("<color=#ff0000>a<b><color=green>b</color>c</b></color>d");
    // The initializers run from left to right, so the runs arrive in text order. Each is
    // dereferenced unchecked, which needs the reader to yield at least four.
    const TextRun a = *reader.Next(), b = *reader.Next(), c = *reader.Next(), d = *reader.Next();
    EXPECT_TRUE(a.color == Color::Parse("#ff0000") && !a.isBold);
    EXPECT_TRUE(b.color != a.color && b.isBold);
    EXPECT_TRUE(c.color == a.color && c.isBold);
    EXPECT_TRUE(!d.color && !d.isBold && !reader.Next());

    for (const char* text : {"a < b > c", "<color=#12>x</color>", "</b>", "<i>x</i>", "x<b", "<>"}) {
        EXPECT_EQ(StripMarkup(text), text);
    }
    // The first bracket opens no tag and stays; the one after it begins a real tag and goes.
    EXPECT_EQ(StripMarkup("1 <<b>2"), "1 <2");
}

TEST_F(TextLayoutTest, Lines_BreakAtSpacesHyphensAndLineFeeds) {
    // The box is exactly as wide as "one two", so a line that fills it completely must still fit.
    const Vec2 box(WidthOf("one two"), Unbounded);
    // Spaces at a break or at the end vanish, while two line feeds in a row leave an empty line.
    EXPECT_THAT(Lines("one two  three\n\nfour ", box), ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(Lines("well-known", box), ElementsAre("well-", "known"));
    // The minus sign is no place to break, unlike the hyphen inside a word.
    EXPECT_THAT(Lines("cost -25%", box), ElementsAre("cost", "-25%"));
    EXPECT_THAT(Lines("<b></b>", box), ElementsAre());
    EXPECT_THAT(Lines("one two three", box, {.wraps = false}), ElementsAre("one two three"));
    EXPECT_TRUE(m_Layout.Overflows());
}

TEST_F(TextLayoutTest, LongWord_ShrinksBeforeItIsSplit) {
    const float width = WidthOf("Belohnungen");
    EXPECT_THAT(Lines("Belohnungen", {width * 0.75f, 500.0f}, {.minScale = 0.5f}), ElementsAre("Belohnungen"));
    // The default size is 40, so three quarters of the width give 30.
    EXPECT_NEAR(m_Layout.FittedSize(), 30.0f, 0.2f);
    EXPECT_FALSE(m_Layout.Overflows());

    // The word would need a scale of 0.4, but the limit is 0.5. It stops at size 20, is split, and
    // counts as overflowing.
    EXPECT_EQ(Lines("Belohnungen", {width * 0.4f, 500.0f}, {.minScale = 0.5f}).size(), 2u);
    EXPECT_EQ(m_Layout.FittedSize(), 20.0f);
    EXPECT_TRUE(m_Layout.Overflows());

    // Even a box of negative size gets one letter per line, so breaking always moves forward.
    EXPECT_THAT(Lines("abc", Vec2(-1.0f)), ElementsAre("a", "b", "c"));
}

TEST_F(TextLayoutTest, Text_FitsItsOwnMeasureAndShrinksIntoLessHeight) {
    m_Layout.Set("Стрелки стреляют на 25% быстрее", {.size = 37.0f, .minScale = 0.5f});
    const Vec2 size = m_Layout.Measure(300.0f);
    // A text must fit the size it measured for itself without shrinking; rounding between Measure
    // and Fit would show here.
    m_Layout.Fit(size);
    EXPECT_EQ(m_Layout.FittedSize(), 37.0f);
    EXPECT_GT(m_Layout.Lines().size(), 1u);

    m_Layout.Fit({size.x, 50.0f});
    // Height is relative to the font size, hence the product. The extra 0.1 allows for rounding.
    EXPECT_LE(m_Layout.Height() * m_Layout.FittedSize(), 50.1f);
    EXPECT_FALSE(m_Layout.Overflows());
}

TEST_F(TextLayoutTest, Pairs_AreKernedInBothTypefaces) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    EXPECT_LT(WidthOf("Гд"), WidthOf("Г") + WidthOf("д") - 0.5f);
    // A pair without noticeable kerning, as a check that the narrower widths above do not come
    // from measuring in general.
    EXPECT_NEAR(WidthOf("Hj"), WidthOf("H") + WidthOf("j"), 0.5f);
}

TEST_F(TextLayoutTest, DynamicFallback_GainsWhatIsUsedUntilItIsCleared) {
    Font& fallback = *Font::Default().Fallbacks().front();
    EXPECT_TRUE(Font::Default().HasCharacter(U'ß'));
    EXPECT_FALSE(Font::Default().HasCharacter(U'ж'));
    // Asking for a character does not add it; laying out text does.
    EXPECT_FALSE(fallback.HasCharacter(U'ж'));

    // Neither font has the last character, so a question mark takes its place.
    EXPECT_THAT(Lines("ßж木", Vec2(Unbounded)), ElementsAre("ßж?"));
    EXPECT_TRUE(fallback.HasCharacter(U'ж'));

    m_List.Reset(Vec2(1000.0f));
    Draw(1.0f);
    fallback.ClearData();
    EXPECT_FALSE(fallback.HasCharacter(U'ж'));
    // Clearing the fallback also empties the atlas, so the next draw has to bring the glyphs back.
    EXPECT_EQ(GlyphAtlas::Get().GlyphCount(), 0);
    Draw(1.0f);
    // Two draws of three letters, each in three layers of four vertices: 72.
    EXPECT_EQ(m_List.Vertices().size(), 2u * 3 * 3 * 4);
}

TEST_F(TextLayoutTest, BrokenFont_NamesItsFile) {
    WriteContent("fonts/Default.json", R"({"file": "Broken.ttf"})");
    WriteContent("fonts/Broken.ttf", "no font");
    EXPECT_THAT([] { Font::Default(); }, FailsWith("fonts/Broken.ttf"));
}

TEST_F(TextLayoutTest, GrowingText_TakesFewGlyphsAndOneDrawCall) {
    Lines("Wave", Vec2(Unbounded));
    m_List.Reset(Vec2(1000.0f));
    // The scale climbs from 0.01 to 1 in a hundred steps. Glyphs must be shared between nearby
    // scales, or nearly every frame would add its own. The shadow needs none of its own.
    for (int frame = 1; frame <= 100; ++frame) {
        Draw(static_cast<float>(frame) / 100.0f);
    }
    // Four letters, plain and outlined, in four sizes.
    EXPECT_EQ(GlyphAtlas::Get().GlyphCount(), 4 * 2 * 4);
    EXPECT_EQ(m_List.Batches().size(), 1u);
}

TEST_F(TextLayoutTest, KeptGlyphs_FollowTheTextAndTheAtlas) {
    // What a layout that was drawn before draws must match a new layout of its text, drawn with the atlas as it is.
    const auto drawn = [&](TextLayout& layout, float scale) {
        m_List.Reset(Vec2(1000.0f));
        m_List.PushTransform(Affine::From({500.0f, 500.0f}, 0.0f, Vec2(scale)));
        DrawText(m_List, layout, {}, {.outline = 0.1f});
        std::vector<std::pair<Vec2, Vec2>> corners;
        for (const Vertex& vertex : m_List.Vertices()) {
            // Texture coordinates are compared along with positions, because a glyph that moved in
            // the atlas changes only those.
            corners.emplace_back(vertex.position, vertex.uv);
        }
        return corners;
    };
    const auto fresh = [&](std::string_view text, float scale) {
        TextLayout layout;
        layout.Set(text, {});
        layout.Fit(Vec2(Unbounded));
        return drawn(layout, scale);
    };
    TextLayout other;
    const struct {
        const char* change;
        std::function<void()> apply;
        const char* text;
        float scale;
    } steps[] = {
        {"first draw", [] {}, "Wave", 1.0f},
        {"other text", [&] { m_Layout.Set("Evaw", {}); }, "Evaw", 1.0f},
        {"drawn larger", [] {}, "Evaw", 3.0f},
        {"back to the first size", [] {}, "Evaw", 1.0f},
        // Other glyphs take the places in the atlas that the kept ones had.
        {"atlas cleared",
         [&] {
             // "Mix" is drawn into the emptied atlas first, so coordinates kept from before would
             // now show the wrong letters.
             GlyphAtlas::Get().Clear();
             other.Set("Mix", {});
             other.Fit(Vec2(Unbounded));
             drawn(other, 1.0f);
         },
         "Evaw", 1.0f},
    };
    m_Layout.Set("Wave", {});
    for (const auto& step : steps) {
        step.apply();
        // Runs on each step, even when the text is unchanged, because new text has to be fitted
        // before it is drawn.
        m_Layout.Fit(Vec2(Unbounded));
        const auto kept = drawn(m_Layout, step.scale);
        // Without this, two draws that produce nothing would pass as equal.
        EXPECT_FALSE(kept.empty()) << step.change;
        EXPECT_EQ(kept, drawn(m_Layout, step.scale)) << step.change;
        EXPECT_EQ(kept, fresh(step.text, step.scale)) << step.change;
    }
}

TEST_F(TextLayoutTest, FullAtlas_GoesOnOnAnotherPage) {
    Typeface& typeface = Font::Default().OwnTypeface();
    // This reference must stay valid while the next Find opens another page.
    const GlyphAtlas::Glyph& first = GlyphAtlas::Get().Find({&typeface, U'W', 800, 0});
    const GlyphAtlas::Glyph& second = GlyphAtlas::Get().Find({&typeface, U'W', 900, 0});
    EXPECT_TRUE(first.texture && second.texture && first.texture != second.texture);
    // Bounds are relative to the glyph's size, so both agree up to rounding.
    EXPECT_NEAR(first.bounds.max.y, second.bounds.max.y, 0.002f);
}

} // namespace
} // namespace Engine
