/*
 * Measures and rasterizes the glyphs of one font through SDL_ttf. Advances, kerning and the height
 * of capitals are read at one large fixed size and returned in ems, the first two being kept once
 * computed. `Rasterize` draws a glyph at a given pixel size, with an optional outline, and crops
 * it to its ink together with its offset from the pen. The font's bytes must stay in place as long
 * as the handles are open.
 */
#include "engine/text/Typeface.h"

#include "engine/core/Error.h"
#include "engine/text/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {
namespace {

/// The library measures in whole pixels, which at this size are thousandths of an em.
constexpr int MeasuringSize = 1000;

/// Keeps the library running; it counts its users.
struct Library {
    Library() {
        if (TTF_Init() != 0) {
            Fail("cannot start the font library: {}", TTF_GetError());
        }
    }
    // A copy would call `TTF_Quit` once more than `TTF_Init` was called.
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle Open(const std::string& bytes, const std::string& file) {
    // The stream reads from these bytes without copying them, and the font keeps reading while it
    // is open. `SDL_TRUE` hands the stream to the font, which closes it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    FontHandle font(TTF_OpenFontRW(stream, SDL_TRUE, MeasuringSize), &TTF_CloseFont);
    if (!font) {
        Fail("{}: cannot be read as a font: {}", file, TTF_GetError());
    }
    // Glyphs are scaled when they are drawn, so fitting them to the pixel grid would only distort them.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// In pixels from the pen: `left` to the right, `top` upward from the baseline. All stay zero when
// the library cannot answer.
struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

/// From the pen's start, also where the first glyph reaches back over it.
int ShapedWidth(TTF_Font* font, std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        AppendUtf8(text, character);
    }
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    // The library widens its result when the first glyph starts left of the pen. With `left` at
    // -20, a width of 520 becomes 500. The characters must not be empty.
    return width + std::min(MetricsOf(font, characters.front()).left, 0);
}

/// The glyph within its whole line.
Bitmap Render(TTF_Font* font, char32_t character) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), &SDL_FreeSurface);
    // An empty bitmap runs through `FillIn` and `CropToInk` without a special case and ends as an
    // empty image.
    if (!surface) {
        return {};
    }
    const Int2 size{surface->w, surface->h};
    Bitmap bitmap{size, std::vector<Rgba>(static_cast<std::size_t>(size.x) * size.y)};
    // Held apart from the surface, since a byte written may be any object's, and would make every pass reread it.
    const int shift = surface->format->Ashift;
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const int pitch = surface->pitch / 4;
    for (int y = 0; y < size.y; ++y) {
        const Uint32* row = static_cast<const Uint32*>(surface->pixels) + y * pitch;
        Rgba* out = &bitmap.pixels[static_cast<std::size_t>(y) * size.x];
        for (int x = 0; x < size.x; ++x) {
            out[x].a = static_cast<std::uint8_t>(row[x] >> shift);
        }
    }
    return bitmap;
}

/// The library's outline is a hollow band along the glyph's edge.
void FillIn(Bitmap& outline, const Bitmap& body, int inset) {
    // The outline's bitmap starts `inset` pixels further left and up, so the body is shifted by
    // that much. The limits keep the writes inside the outline.
    for (int y = 0; y < std::min(body.size.y, outline.size.y - inset); ++y) {
        for (int x = 0; x < std::min(body.size.x, outline.size.x - inset); ++x) {
            std::uint8_t& alpha = outline.pixels[(y + inset) * outline.size.x + x + inset].a;
            // Where band and body overlap the sum is capped: 200 and 100 give 255 instead of
            // wrapping round.
            alpha = static_cast<std::uint8_t>(std::min(alpha + body.At({x, y}).a, 255));
        }
    }
}

GlyphImage CropToInk(const Bitmap& bitmap, Int2 pen) {
    // The bounds start inside out, so the first pixel with ink sets them all. `end` is one past
    // the last column and row.
    Int2 first = bitmap.size;
    Int2 end{0};
    for (int y = 0; y < bitmap.size.y; ++y) {
        for (int x = 0; x < bitmap.size.x; ++x) {
            if (bitmap.At({x, y}).a > 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                end = {std::max(end.x, x + 1), y + 1};
            }
        }
    }
    // A pixel with ink would have made this at least 1, so there is none, as in a space.
    if (end.y == 0) {
        return {};
    }
    // The offset counts rightward and upward from the pen: with the pen at (2, 40) and the first
    // ink at (5, 12) it is (3, 28).
    GlyphImage image{{end - first}, {first.x - pen.x, pen.y - first.y}};
    for (int y = first.y; y < end.y; ++y) {
        const auto row = bitmap.pixels.begin() + y * bitmap.size.x;
        image.bitmap.pixels.insert(image.bitmap.pixels.end(), row + first.x, row + end.x);
    }
    return image;
}

} // namespace

// Three handles on the same bytes, because size and outline are settings of a handle. Measuring
// keeps its fixed size while the other two change with each request.
struct Typeface::Handles {
    Handles(const std::string& bytes, const std::string& file)
        : measuring(Open(bytes, file)), body(Open(bytes, file)), outline(Open(bytes, file)) {}

    // This must stay the first member: the library then starts before the fonts open and stops
    // after they close.
    Library library;
    FontHandle measuring;
    FontHandle body;
    FontHandle outline;
};

// The handles open `m_Bytes` and not the parameter, which has been moved from. `m_Bytes` therefore
// has to be initialized before them and destroyed after them.
Typeface::Typeface(std::string bytes, const std::string& file)
    : m_Bytes(std::move(bytes)), m_Handles(std::make_unique<Handles>(m_Bytes, file)) {}

// Defined here because destroying the handles needs their complete type.
Typeface::~Typeface() = default;

bool Typeface::HasGlyph(char32_t character) const {
    // `Advance` stores a character after this check has passed, so a stored one needs no question
    // to the library.
    return m_Advances.contains(character) || TTF_GlyphIsProvided32(m_Handles->measuring.get(), character) != 0;
}

float Typeface::CapHeight() const {
    return static_cast<float>(MetricsOf(m_Handles->measuring.get(), U'H').top) / MeasuringSize;
}

float Typeface::Advance(char32_t character) {
    if (!HasGlyph(character)) {
        return 0.0f;
    }
    const auto [entry, isNew] = m_Advances.try_emplace(character);
    if (isNew) {
        entry->second = static_cast<float>(MetricsOf(m_Handles->measuring.get(), character).advance) / MeasuringSize;
    }
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper half of the key, so a pair and its reverse are kept
    // apart.
    const auto [entry, isNew] = m_Kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The library's own kerning query misses the table that present-day fonts use; its shaping does not.
        TTF_Font* font = m_Handles->measuring.get();
        const char32_t pair[] = {left, right};
        // The width of the pair less that of the right glyph is the distance between their starts.
        // Taking off the left advance leaves the kerning: 1130 - 580 = 550, and 0.55 - 0.6 =
        // -0.05.
        const int step = ShapedWidth(font, {pair, 2}) - ShapedWidth(font, {&right, 1});
        entry->second = static_cast<float>(step) / MeasuringSize - Advance(left);
    }
    return entry->second;
}

GlyphImage Typeface::Rasterize(char32_t character, int size, int growth) {
    TTF_Font* body = m_Handles->body.get();
    TTF_SetFontSize(body, size);
    const Metrics metrics = MetricsOf(body, character);
    // Where the pen stands in the bitmap: further right when the glyph reaches back over it, and
    // lower when the glyph rises above the font's ascent.
    const Int2 pen{std::max(-metrics.left, 0), std::max(TTF_FontAscent(body), metrics.top)};
    const Bitmap plain = Render(body, character);
    if (growth == 0) {
        return CropToInk(plain, pen);
    }
    TTF_Font* outline = m_Handles->outline.get();
    TTF_SetFontSize(outline, size);
    TTF_SetFontOutline(outline, growth);
    Bitmap grown = Render(outline, character);
    // The band alone would leave a hole inside the letter, so the body is added.
    FillIn(grown, plain, growth);
    // The outline adds `growth` pixels on the left and at the top, which moves the pen by as much.
    return CropToInk(grown, pen + growth);
}

} // namespace Engine
