#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace Engine {
namespace {

/// Holds the glyphs of a whole battle. A larger page would stand mostly empty, in memory twice: here and on the card.
constexpr int PageSize = 1024;

/// Multiples of ten, so that the usual outline of a tenth of an em is a whole number of pixels.
constexpr std::array RasterSizes{20, 30, 40, 60, 80, 120, 160, 240};

/// Small text stays crisp wherever it falls on the pixel grid only if it is scaled down; large text does anyway.
constexpr float Oversampling = 1.4f;
constexpr float MaxExtraPixels = 16.0f;

/// Shelves come in steps of height, so that glyphs of nearly one height share them.
constexpr int ShelfStep = 8;

/// With a clear pixel all round, which the glyph's edge is filtered against.
Bitmap WithBorder(const Bitmap& bitmap) {
    const Int2 size = bitmap.size + 2;
    Bitmap bordered{size, std::vector(static_cast<std::size_t>(size.x) * size.y, Rgba{.a = 0})};
    for (int y = 0; y < bitmap.size.y; ++y) {
        std::copy_n(bitmap.pixels.begin() + y * bitmap.size.x, bitmap.size.x,
                    bordered.pixels.begin() + (y + 1) * size.x + 1);
    }
    return bordered;
}

} // namespace

int GlyphAtlas::RasterSizeFor(float pixelsPerEm) {
    const float wanted = std::min(pixelsPerEm * Oversampling, pixelsPerEm + MaxExtraPixels);
    const auto size = std::ranges::lower_bound(RasterSizes, CeilToInt(wanted));
    return size != RasterSizes.end() ? *size : RasterSizes.back();
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
    auto entry = m_Glyphs.find(key);
    if (entry == m_Glyphs.end()) {
        const GlyphImage image = key.typeface->Rasterize(key.character, key.size, key.growth);
        entry = m_Glyphs.emplace(key, image.bitmap.pixels.empty() ? Glyph{} : Add(image, key.size)).first;
    }
    return entry->second;
}

void GlyphAtlas::Clear() {
    m_Glyphs.clear();
    m_Epoch = NextEpoch();
    for (Page& page : m_Pages) {
        page.shelves.clear();
        page.usedHeight = 0;
    }
}

std::uint64_t GlyphAtlas::NextEpoch() {
    static std::atomic<std::uint64_t> epochs = 0;
    return ++epochs;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphImage& image, int size) {
    const Bitmap bitmap = WithBorder(image.bitmap);
    if (std::max(bitmap.size.x, bitmap.size.y) > PageSize) {
        return {};
    }
    for (std::size_t index = 0;; ++index) {
        Page& page =
            index < m_Pages.size() ? m_Pages[index] : m_Pages.emplace_back(Page{Texture::Blank(Int2(PageSize))});
        if (const std::optional<Int2> corner = page.Reserve(bitmap.size)) {
            page.texture.Update(*corner, bitmap.size, bitmap.pixels);

            // The quad ends in the middle of the border, so that it never samples a neighbour.
            const Vec2 extent = Vec2(image.bitmap.size) + 1.0f;
            const Vec2 bottomLeft = Vec2(image.offset) + Vec2(-0.5f, 0.5f - extent.y);
            const auto em = static_cast<float>(size);
            return {&page.texture, Rect::FromSize(bottomLeft / em, extent / em),
                    Rect::FromSize((Vec2(*corner) + 0.5f) / float{PageSize}, extent / float{PageSize})};
        }
    }
}

std::optional<Int2> GlyphAtlas::Page::Reserve(Int2 size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height == height && candidate.corner.x + size.x <= PageSize;
    });
    if (shelf == shelves.end()) {
        if (usedHeight + height > PageSize) {
            return std::nullopt;
        }
        shelf = shelves.insert(shelves.end(), {{0, usedHeight}, height});
        usedHeight += height;
    }
    const Int2 corner = shelf->corner;
    shelf->corner.x += size.x;
    return corner;
}

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const auto shape = static_cast<std::size_t>(key.size) << 8 | static_cast<std::size_t>(key.growth);
    return std::hash<const Typeface*>()(key.typeface) ^ (shape << 21 | key.character);
}

} // namespace Engine
