/*
 * Moves PNG pictures between files and rows of Rgba in memory, and greys pixels in place.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"
#include "engine/render/PngReader.h"

#include <png.h>

namespace Engine {

Bitmap Bitmap::ReadImage(const std::string& file) {
    PngReader reader(file);
    // Beginning with a size_t keeps the product of a large width and height from overflowing int.
    Bitmap bitmap{reader.Size(), std::vector<Rgba>(std::size_t{1} * reader.Size().x * reader.Size().y)};
    reader.Read(bitmap.pixels);
    return bitmap;
}

void Bitmap::WritePng(const std::string& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGBA};
    // A row stride of 0 tells libpng that the rows lie packed, without gaps.
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        Fail("{}: cannot be written: {}", file, image.message);
    }
}

void TurnGrey(std::span<Rgba> pixels) {
    // The weights add up to 256, so white stays 255; pure red becomes 77 * 255 / 256 = 76. Alpha
    // is left alone.
    for (Rgba& pixel : pixels) {
        // The weights of Rec. 601, in 256ths.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    }
}

} // namespace Engine
