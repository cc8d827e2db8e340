/*
 * Holds an RGBA picture in memory, reads and writes it as PNG through libpng, and offers the steps
 * for packing sprites: finding the visible part, cropping, recolouring, bleeding colour and
 * pasting with padding. Texels lie row by row in one vector, and At does not check its bounds, so
 * callers stay inside or ask Contains first.
 */
#include "atlas/Bitmap.h"

#include "atlas/Error.h"

#include <glm/glm.hpp>
#include <png.h>

namespace Atlas {

Bitmap::Bitmap(glm::ivec2 size, Texel fill) : m_Size(size), m_Texels(size.x * size.y, fill) {}

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, png.c_str())) {
        Bitmap bitmap({image.width, image.height});
        // Set after the header is read, because that step fills in the file's own format; libpng
        // then converts to four bytes a texel.
        image.format = PNG_FORMAT_RGBA;
        if (png_image_finish_read(&image, nullptr, bitmap.m_Texels.data(), 0, nullptr)) {
            return bitmap;
        }
    }
    throw Error(png, "cannot be read: {}", image.message);
}

void Bitmap::Save(const std::filesystem::path& png) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(m_Size.x),
                    .height = static_cast<png_uint_32>(m_Size.y),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&image, png.c_str(), 0, m_Texels.data(), 0, nullptr)) {
        throw Error(png, "cannot be written: {}", image.message);
    }
}

std::optional<Area> Bitmap::Ink() const {
    glm::ivec2 first = m_Size;
    glm::ivec2 last{-1};
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            if (At({x, y}).a != 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    if (last.x < 0) {
        return std::nullopt;
    }
    // Both corners are inclusive, hence the 1: ink in columns 2 to 5 is 4 wide.
    return Area{first, last - first + 1};
}

Bitmap Bitmap::Crop(Area area) const {
    Bitmap part(area.size);
    for (int y = 0; y < area.size.y; ++y) {
        for (int x = 0; x < area.size.x; ++x) {
            if (const glm::ivec2 from = area.corner + glm::ivec2(x, y); Contains(from)) {
                part.At({x, y}) = At(from);
            }
        }
    }
    return part;
}

Bitmap Bitmap::Silhouette(Texel colour) const {
    Bitmap shape = *this;
    for (Texel& texel : shape.m_Texels) {
        texel = {colour.r, colour.g, colour.b, texel.a};
    }
    return shape;
}

void Bitmap::Bleed() {
    for (int y = 0; y < m_Size.y; ++y) {
        for (int x = 0; x < m_Size.x; ++x) {
            if (At({x, y}).a == 0) {
                // Filling in place is sound because the new colour keeps alpha 0, and
                // ColourOfInkAround passes over such texels, so colour spreads by one texel only.
                At({x, y}) = ColourOfInkAround({x, y});
            }
        }
    }
}

// Overwrites without blending. The target needs room for the padding on every side. With a width
// of 4 and padding 2, x runs from -2 to 5 and reads columns 0, 0, 0, 1, 2, 3, 3, 3.
void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner, int padding) {
    for (int y = -padding; y < source.m_Size.y + padding; ++y) {
        for (int x = -padding; x < source.m_Size.x + padding; ++x) {
            const glm::ivec2 at{x, y};
            At(corner + at) = source.At(glm::clamp(at, {0, 0}, source.m_Size - 1));
        }
    }
}

bool Bitmap::Contains(glm::ivec2 at) const {
    return at.x >= 0 && at.y >= 0 && at.x < m_Size.x && at.y < m_Size.y;
}

// One ring is enough: a bilinear sample never reaches past a texel's neighbours.
Texel Bitmap::ColourOfInkAround(glm::ivec2 at) const {
    // Starts clear, so with no ink around the result is clear black; on equal alpha the first
    // texel found wins.
    Texel strongest;
    for (int y = at.y - 1; y <= at.y + 1; ++y) {
        for (int x = at.x - 1; x <= at.x + 1; ++x) {
            if (Contains({x, y}) && At({x, y}).a > strongest.a) {
                strongest = At({x, y});
            }
        }
    }
    return {strongest.r, strongest.g, strongest.b, 0};
}

} // namespace Atlas
