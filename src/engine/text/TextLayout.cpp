/*
 * Sets a text in lines and finds the size at which they fit a box. `Set` turns the text into
 * letters placed in ems, which hold for every size; `Fit` then divides the box by a size and
 * breaks the same letters again. The lines are spans into those letters, and the glyph runs are
 * indexed by them, so both are given up when the text changes. `Set` comes first, then `Fit`, then
 * the queries about lines.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace Engine {
namespace {

// In ems, from one line to the next, before the style's own spacing.
constexpr float LineDistance = 1.18f;

/// In ems. A text must fit a box of exactly its own measured size, whatever the rounding.
constexpr float Tolerance = 0.002f;

// Each step halves the range, so eight leave 1/256 of it: from 20 to 40, less than 0.08.
constexpr int FittingSteps = 8;

} // namespace

float TextLayout::Line::Width() const {
    return letters.empty() ? 0.0f : letters.back().x + letters.back().advance - letters.front().x;
}

void TextLayout::Set(std::string_view text, const TextStyle& style) {
    if (text == m_Text && style == m_Style) {
        return;
    }
    m_Text = text;
    m_Style = style;
    // Without this, `Fit` would return early for an unchanged box and leave the new text without
    // lines.
    m_Box.reset();
    m_Lines.clear();
    Shape();
}

void TextLayout::Shape() {
    for (Glyphs& run : m_GlyphRuns) {
        // The runs point to glyphs by letter index, which means nothing once the letters are
        // replaced.
        run.m_Epoch = GlyphAtlas::NoEpoch;
    }
    Font& font = m_Style.font ? *m_Style.font : Font::Default();
    m_CapHeight = font.OwnTypeface().CapHeight();
    m_Letters.clear();
    MarkupReader reader(m_Text);
    while (std::optional<TextRun> run = reader.Next()) {
        while (!run->text.empty()) {
            Letter letter{.character = TakeCharacter(run->text), .color = run->color, .isBold = run->isBold};
            if (letter.character == U'\n') {
                // A line break keeps a null typeface and zero measures, so x starts afresh behind
                // it. Widths are differences within one line, which this leaves intact.
                m_Letters.push_back(letter);
                continue;
            }
            letter.character = letter.character < U' ' ? U' ' : letter.character;
            letter.typeface = font.Use(letter.character);
            if (!letter.typeface) {
                letter.typeface = &font.OwnTypeface();
                letter.character = U'?';
            }
            letter.advance = letter.typeface->Advance(letter.character) + (letter.isBold ? BoldOffset : 0.0f);
            if (!m_Letters.empty()) {
                const Letter& previous = m_Letters.back();
                letter.x = previous.x + previous.advance + m_Style.letterSpacing;
                // Kerning is defined within one typeface, so letters from two different ones get
                // none.
                if (previous.typeface == letter.typeface) {
                    letter.x += letter.typeface->Kerning(previous.character, letter.character);
                }
            }
            m_Letters.push_back(letter);
        }
    }
}

TextLayout::Glyphs& TextLayout::GlyphsIn(int size, int growth) const {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const std::uint64_t epoch = atlas.Epoch();
    Glyphs* spare = nullptr;
    for (Glyphs& run : m_GlyphRuns) {
        // A new epoch or another atlas makes the stored glyph pointers stale.
        const bool holds = run.m_Atlas == &atlas && run.m_Epoch == epoch;
        if (holds && run.m_Size == size && run.m_Growth == growth) {
            return run;
        }
        if (!holds && !spare) {
            spare = &run;
        }
    }
    if (!spare) {
        // All runs hold, so they are given up in turn.
        spare = &m_GlyphRuns[m_NextGlyphRun];
        m_NextGlyphRun = (m_NextGlyphRun + 1) % m_GlyphRuns.size();
    }
    // A run that is taken again keeps its memory, as texts that count change every frame or so.
    spare->m_Atlas = &atlas;
    spare->m_Epoch = epoch;
    spare->m_Letters = m_Letters.data();
    spare->m_Size = size;
    spare->m_Growth = growth;
    spare->m_Glyphs.assign(m_Letters.size(), nullptr);
    return *spare;
}

Vec2 TextLayout::Measure(float width) const {
    return BreakLines(width / m_Style.size).size * m_Style.size;
}

void TextLayout::Fit(Vec2 box) {
    if (m_Box == box) {
        return;
    }
    m_Box = box;
    m_FittedSize = LargestFittingSize(box);
    m_Overflows = !Fits(box, m_FittedSize);
    // `Set` has cleared the lines, but a mere change of box has not.
    m_Lines.clear();
    BreakLines(box.x / m_FittedSize, &m_Lines);
}

// With capitals 0.7 high, the first baseline is at 0.85 and the capitals reach from 0.15 to 0.85.
float TextLayout::Baseline(std::size_t line) const {
    // The capitals stand in the middle of their line, so that a label looks centred on its button.
    return HeightOf(line + 1) - (1.0f - m_CapHeight) * 0.5f;
}

// `inkEnd` is one past the last letter that is not a space, so spaces at a break belong to neither
// line. In "ab cd" the chance noted at the "c" ends the line at 2 and starts the next at 3.
TextLayout::Break TextLayout::FindBreak(std::size_t first, float width) const {
    std::optional<Break> lastChance;
    std::size_t inkEnd = first;
    for (std::size_t index = first; index < m_Letters.size(); ++index) {
        const Letter& letter = m_Letters[index];
        if (letter.character == U'\n') {
            return {inkEnd, index + 1};
        }
        if (letter.character == U' ') {
            continue;
        }
        // A hyphen inside a word allows a break after it; one behind a space, as in " -5", does
        // not.
        const bool followsHyphen =
            inkEnd > first + 1 && m_Letters[index - 1].character == U'-' && m_Letters[index - 2].character != U' ';
        if (inkEnd > first && (inkEnd < index || followsHyphen)) {
            lastChance = {inkEnd, index};
        }
        // The chance is noted before this test, so a word whose first letter is too wide moves
        // down whole. A line takes at least one visible letter, however narrow the box, which
        // keeps `BreakLines` moving forward.
        if (m_Style.wraps && inkEnd > first && letter.x + letter.advance - m_Letters[first].x > width + Tolerance) {
            return lastChance.value_or(Break{index, index, true});
        }
        inkEnd = index + 1;
    }
    return {inkEnd, m_Letters.size()};
}

TextLayout::Extent TextLayout::BreakLines(float width, std::vector<Line>* lines) const {
    Extent extent;
    std::size_t count = 0;
    // A line break at the very end opens no further line, while two in a row make an empty one.
    for (std::size_t first = 0; first < m_Letters.size();) {
        const Break lineBreak = FindBreak(first, width);
        const Line line{std::span(m_Letters).subspan(first, lineBreak.end - first)};
        extent.size = {std::max(extent.size.x, line.Width()), HeightOf(++count)};
        extent.splitsWord = extent.splitsWord || lineBreak.splitsWord;
        if (lines) {
            lines->push_back(line);
        }
        first = lineBreak.next;
    }
    return extent;
}

bool TextLayout::Fits(Vec2 box, float size) const {
    const Vec2 room = box / size;
    const Extent extent = BreakLines(room.x);
    // A split word counts as not fitting, so shrinking is tried before splitting.
    return !extent.splitsWord && extent.size.x <= room.x + Tolerance && extent.size.y <= room.y + Tolerance;
}

float TextLayout::LargestFittingSize(Vec2 box) const {
    if (m_Style.minScale >= 1.0f || Fits(box, m_Style.size)) {
        return m_Style.size;
    }
    // The lower bound is not tested itself. If nothing fits, the result stays there and `Fit`
    // reports the overflow.
    float smallEnough = m_Style.size * m_Style.minScale;
    float tooLarge = m_Style.size;
    for (int step = 0; step < FittingSteps; ++step) {
        const float size = (smallEnough + tooLarge) * 0.5f;
        (Fits(box, size) ? smallEnough : tooLarge) = size;
    }
    return smallEnough;
}

float TextLayout::HeightOf(std::size_t lineCount) const {
    // The first line takes one em and each further one adds the distance: three lines at normal
    // spacing are 1 + 2 * 1.18 = 3.36 high.
    return lineCount == 0 ? 0.0f : 1.0f + static_cast<float>(lineCount - 1) * LineDistance * m_Style.lineSpacing;
}

} // namespace Engine
