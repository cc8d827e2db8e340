/*
 * Turns a fitted text layout into quads on a draw list. `DrawText` leaves early when nothing could
 * show, then lets a `TextPainter` add the shadow, the outline and the letters in that order, so
 * that each layer lies over the one before. All layers share one walk over lines and letters, and
 * differ in how far the glyphs are grown and in what is done with each. The painter holds
 * references to its arguments, so it must not outlive them.
 */
#include "engine/text/DrawText.h"

#include "engine/text/GlyphAtlas.h"

#include <array>

namespace Engine {
namespace {

using Letter = TextLayout::Letter;

/// Draws one text, layer by layer: an outline must not cover the letter before it.
class TextPainter {
public:
    // The raster size follows the pixels that an em covers on screen, while all placing uses the
    // fitted size. A fitted size of 20 at a pixel scale of 2 is 40 pixels to the em, for which the
    // atlas picks glyphs of size 60.
    TextPainter(DrawList& list, const TextLayout& layout, const Rect& box, const TextLook& look, const Paint& paint)
        : m_List(list),
          m_Layout(layout),
          m_Box(box),
          m_Look(look),
          m_Paint(paint),
          m_RasterSize(GlyphAtlas::RasterSizeFor(layout.FittedSize() * list.PixelScale())) {}

    // Shadow and outline both use glyphs grown by the outline, so the shadow is that of the
    // outlined letter.
    void DrawSilhouettes(Vec2 offset, Color color) const {
        // What lies under the letters fades ahead of them, or a half-faded text would look muddy.
        color.a *= m_Paint.tint.a * m_Paint.tint.a;
        ForEachGlyph(m_Look.outline, [&](const Letter&, const GlyphAtlas::Glyph& glyph, Vec2 pen) {
            // `DrawFlat` multiplies by the tint once more, so at a tint alpha of 0.5 a silhouette
            // keeps 0.125 of its own alpha and a letter 0.5.
            DrawFlat(glyph, pen + offset * m_Layout.FittedSize(), color);
        });
    }

    void DrawLetters() const {
        ForEachGlyph(0.0f, [&](const Letter& letter, const GlyphAtlas::Glyph& glyph, Vec2 pen) {
            // A colour tag wins over the gradient: its letters are drawn flat.
            if (m_Look.bottomColor && !letter.color) {
                DrawShaded(glyph, pen);
            } else {
                DrawFlat(glyph, pen, letter.color.value_or(m_Look.color));
            }
        });
    }

private:
    template <class Visit>
    void ForEachGlyph(float growth, Visit visit) const {
        const int pixels = ToPixels(growth);
        TextLayout::Glyphs& glyphs = m_Layout.GlyphsIn(m_RasterSize, pixels);
        const float size = m_Layout.FittedSize();
        const Vec2 anchor = m_Box.At(m_Look.alignment);
        // y points up. An alignment of 0 puts the text's foot on the box's bottom edge, 1 its top
        // on the box's top edge. With 2 ems of height at size 10 and an alignment of 0.5, the top
        // lies 10 above the anchor.
        const float top = anchor.y + m_Layout.Height() * size * (1.0f - m_Look.alignment.y);
        for (std::size_t index = 0; const TextLayout::Line& line : m_Layout.Lines()) {
            const Vec2 start(anchor.x - line.Width() * size * m_Look.alignment.x,
                             top - m_Layout.Baseline(index++) * size);
            for (const Letter& letter : line.letters) {
                const GlyphAtlas::Glyph& glyph = glyphs.Of(letter);
                // Blanks have no texture, and the visitors dereference it.
                if (!glyph.texture) {
                    continue;
                }
                // Measured from the line's first letter, so that each line begins at its own
                // `start` wherever the layout placed it.
                const Vec2 pen = start + Vec2((letter.x - line.letters.front().x) * size, 0.0f);
                visit(letter, glyph, pen);
                // Bold is the same glyph drawn twice, slightly apart. As this happens in every
                // layer, outline and shadow widen with it.
                if (letter.isBold) {
                    visit(letter, glyph, pen + Vec2(TextLayout::BoldOffset * size, 0.0f));
                }
            }
        }
    }

    /// What is asked for never rounds away to nothing.
    int ToPixels(float ems) const {
        // An outline of 0.01 em at raster size 20 is 0.2 pixels, which would round to 0 but
        // becomes 1.
        return ems > 0.0f ? std::max(RoundToInt(ems * static_cast<float>(m_RasterSize)), 1) : 0;
    }

    Rect Place(const GlyphAtlas::Glyph& glyph, Vec2 pen) const {
        return {pen + glyph.bounds.min * m_Layout.FittedSize(), pen + glyph.bounds.max * m_Layout.FittedSize()};
    }

    void DrawFlat(const GlyphAtlas::Glyph& glyph, Vec2 pen, Color color) const {
        m_List.AddQuad(*glyph.texture, Place(glyph, pen), glyph.uv,
                       {.tint = Shown(color) * m_Paint.tint, .blend = m_Paint.blend});
    }

    void DrawShaded(const GlyphAtlas::Glyph& glyph, Vec2 pen) const {
        // Height is in ems above the baseline. The clamp keeps descenders at `bottomColor` and
        // whatever rises above a capital at `color`; a glyph half as tall as a capital ends in an
        // even mix.
        const auto shadeAt = [this](float height) {
            return Rgba::From(Shown(Lerp(*m_Look.bottomColor, m_Look.color, Clamp01(height / m_Layout.CapHeight()))));
        };
        const Rgba top = shadeAt(glyph.bounds.max.y);
        const Rgba bottom = shadeAt(glyph.bounds.min.y);
        const Rect rect = Place(glyph, pen);
        // The box counts y from the bottom and the texture from the top, so the upper corners take
        // the uv row 0.
        const std::array<Vertex, 4> corners{{{rect.At({0, 1}), top, glyph.uv.At({0, 0})},
                                             {rect.At({1, 1}), top, glyph.uv.At({1, 0})},
                                             {rect.At({1, 0}), bottom, glyph.uv.At({1, 1})},
                                             {rect.At({0, 0}), bottom, glyph.uv.At({0, 1})}}};
        constexpr std::array<std::uint16_t, 6> Triangles{0, 1, 2, 0, 2, 3};
        m_List.AddTriangles(glyph.texture, corners, Triangles, {.tint = m_Paint.tint, .blend = m_Paint.blend});
    }

    /// The glyphs are white, so a grey text needs grey colours rather than a grey texture.
    Color Shown(Color color) const {
        // The weights add up to 1, so white stays white and a grey keeps its brightness.
        const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        return m_Paint.grey ? Color{luminance, luminance, luminance, color.a} : color;
    }

    DrawList& m_List;
    const TextLayout& m_Layout;
    const Rect& m_Box;
    const TextLook& m_Look;
    const Paint& m_Paint;
    int m_RasterSize;
};

} // namespace

void DrawText(DrawList& list, const TextLayout& layout, const Rect& box, const TextLook& look, const Paint& paint) {
    // The margin is for outline, shadow and accents.
    const Vec2 margin(layout.FittedSize());
    // An overflowing text is drawn without the visibility test, as its letters may reach further
    // from the box than the margin.
    if (paint.tint.a <= 0.0f || (!layout.Overflows() && !list.IsVisible({box.min - margin, box.max + margin}))) {
        return;
    }
    const TextPainter painter(list, layout, box, look, paint);
    if (look.shadow != Vec2(0.0f)) {
        painter.DrawSilhouettes(look.shadow, look.shadowColor);
    }
    if (look.outline > 0.0f) {
        painter.DrawSilhouettes(Vec2(0.0f), look.outlineColor);
    }
    painter.DrawLetters();
}

} // namespace Engine
