#pragma once

#include "engine/core/Facility.h"
#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

#include <cstdint>
#include <deque>
#include <unordered_map>

namespace Engine {

/// The glyphs of every font and size on shared textures, added as they are first drawn.
///
/// Glyphs come in a few fixed sizes only. So a text that grows or shrinks finds its glyphs there, and the atlas is
/// bounded without ever having to evict one.
class GlyphAtlas : public Facility<GlyphAtlas> {
public:
    static constexpr std::uint64_t NoEpoch = 0;

    struct Key {
        Typeface* typeface = nullptr;
        char32_t character = 0;
        /// From `RasterSizeFor`.
        int size = 0;
        /// Pixels added on every side.
        int growth = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct Glyph {
        /// Null for a blank.
        const Texture* texture = nullptr;
        /// Around the pen on the baseline, in ems.
        Rect bounds;
        Rect uv;
    };

    /// The size to take glyphs in for a text that has this many screen pixels to the em.
    static int RasterSizeFor(float pixelsPerEm);

    /// The answer lasts until `Clear`.
    const Glyph& Find(const Key& key);

    /// Forgets every glyph and keeps the textures. Not while a frame is being drawn.
    void Clear();

    /// Changes with every `Clear`, and differs between atlases: what `Find` gave under one epoch lasts while it holds.
    /// It is never `NoEpoch`.
    std::uint64_t Epoch() const { return m_Epoch; }

    int GlyphCount() const { return static_cast<int>(m_Glyphs.size()); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of a page, filled from the left with glyphs of about its height.
    struct Shelf {
        Int2 corner{0};
        int height = 0;
    };

    struct Page {
        Texture texture;
        std::vector<Shelf> shelves;
        int usedHeight = 0;

        std::optional<Int2> Reserve(Int2 size);
    };

    Glyph Add(const GlyphImage& image, int size);

    std::deque<Page> m_Pages;
    std::unordered_map<Key, Glyph, KeyHash> m_Glyphs;
    std::uint64_t m_Epoch = NextEpoch();

    static std::uint64_t NextEpoch();
};

} // namespace Engine
