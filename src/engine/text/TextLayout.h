#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/text/GlyphAtlas.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Font;
class Typeface;

/// Whatever decides where the letters of a text stand.
struct TextStyle {
    /// Null is the default font.
    Font* font = nullptr;
    /// The em, in the units of the box.
    float size = 40.0f;
    /// The share of `size` down to which the text shrinks to fit its box; 1 keeps it from shrinking.
    float minScale = 1.0f;
    bool wraps = true;
    /// Times the normal distance between lines.
    float lineSpacing = 1.0f;
    /// Added between letters, in ems.
    float letterSpacing = 0.0f;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text with its tags, set in lines that fit a box. The work is kept until the text, the style or the box changes.
class TextLayout {
public:
    /// For a side of the box that sets no limit.
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// A bold letter is struck twice, this many ems apart. Growing it all round would clog such heavy typefaces.
    static constexpr float BoldOffset = 0.035f;

    /// Measures are in ems.
    struct Letter {
        Typeface* typeface = nullptr;
        char32_t character = 0;
        /// Where it would start if the whole text were one line.
        float x = 0.0f;
        float advance = 0.0f;
        std::optional<Color> color;
        bool isBold = false;
    };

    struct Line {
        std::span<const Letter> letters;

        /// In ems.
        float Width() const;
    };

    TextLayout() = default;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    void Set(std::string_view text, const TextStyle& style);

    /// The room that the text takes at its full size in a box of this width.
    Vec2 Measure(float width = Unbounded) const;

    /// Breaks the lines and picks the largest size that fits. A word is split only if it is too long at the smallest.
    void Fit(Vec2 box);

    // After `Fit`.

    std::span<const Line> Lines() const { return m_Lines; }
    float FittedSize() const { return m_FittedSize; }

    /// True when the text stands out of its box, or a word had to be split.
    bool Overflows() const { return m_Overflows; }

    /// In ems: the height of all lines, of a capital, and from the top down to a line's baseline.
    float Height() const { return HeightOf(m_Lines.size()); }
    float CapHeight() const { return m_CapHeight; }
    float Baseline(std::size_t line) const;

    /// The glyphs of the letters in one raster size and growth. Each is looked up in the atlas the first time it is
    /// asked for and kept until the atlas is cleared or the text changes, since a text is drawn every frame.
    class Glyphs {
    public:
        /// Of a letter of this layout's lines.
        const GlyphAtlas::Glyph& Of(const Letter& letter) {
            const GlyphAtlas::Glyph*& glyph = m_Glyphs[&letter - m_Letters];
            if (!glyph) {
                glyph = &m_Atlas->Find({letter.typeface, letter.character, m_Size, m_Growth});
            }
            return *glyph;
        }

    private:
        friend class TextLayout;

        GlyphAtlas* m_Atlas = nullptr;
        std::uint64_t m_Epoch = GlyphAtlas::NoEpoch;
        const Letter* m_Letters = nullptr;
        int m_Size = 0;
        int m_Growth = 0;
        /// By letter; null until asked for.
        std::vector<const GlyphAtlas::Glyph*> m_Glyphs;
    };

    /// Valid until the text, the atlas or the glyphs of another size and growth are asked for.
    Glyphs& GlyphsIn(int size, int growth) const;

private:
    /// Where the line after the present one starts.
    struct Break {
        std::size_t end = 0;
        std::size_t next = 0;
        bool splitsWord = false;
    };

    /// In ems.
    struct Extent {
        Vec2 size{0.0f};
        bool splitsWord = false;
    };

    void Shape();
    Break FindBreak(std::size_t first, float width) const;
    Extent BreakLines(float width, std::vector<Line>* lines = nullptr) const;
    bool Fits(Vec2 box, float size) const;
    float LargestFittingSize(Vec2 box) const;
    float HeightOf(std::size_t lineCount) const;

    std::string m_Text;
    TextStyle m_Style;
    std::vector<Letter> m_Letters;
    float m_CapHeight = 0.0f;

    /// The box that the lines were last fitted to.
    std::optional<Vec2> m_Box;
    std::vector<Line> m_Lines;
    float m_FittedSize = 0.0f;
    bool m_Overflows = false;

    /// A text is drawn in a few sizes and growths at most, as it grows or shrinks and with its outline.
    mutable std::array<Glyphs, 4> m_GlyphRuns;
    /// The one to give up when all hold.
    mutable std::size_t m_NextGlyphRun = 0;
};

} // namespace Engine
