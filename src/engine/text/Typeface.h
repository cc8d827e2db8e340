#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

/// One glyph in white, with its coverage as the alpha. A blank has no pixels.
struct GlyphImage {
    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left corner, in pixels, y-up.
    Int2 offset{0};
};

/// The shapes in one font file. Measures are in ems, that is in fractions of the font size, and need no display.
class Typeface {
public:
    /// An `Error` that names the file when the bytes are no font.
    Typeface(std::string bytes, const std::string& file);
    ~Typeface();

    bool HasGlyph(char32_t character) const;
    float CapHeight() const;
    float Advance(char32_t character);

    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right);

    /// At `size` pixels to the em, grown by `growth` pixels on every side.
    GlyphImage Rasterize(char32_t character, int size, int growth);

private:
    struct Handles;

    std::string m_Bytes;
    std::unique_ptr<Handles> m_Handles;
    std::unordered_map<char32_t, float> m_Advances;
    std::unordered_map<std::uint64_t, float> m_Kernings;
};

} // namespace Engine
