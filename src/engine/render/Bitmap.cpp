#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"

#include <png.h>

namespace Engine {

// libpng's simple interface reads straight into the bitmap's pixels, so that a page is never held twice while it is
// decoded. Without a colour profile, eight-bit channels come as they are stored.
static_assert(sizeof(Rgba) == 4);

Bitmap Bitmap::ReadImage(const std::string& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap{{static_cast<int>(image.width), static_cast<int>(image.height)},
                      std::vector<Rgba>(std::size_t{image.width} * image.height)};
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0) {
            return bitmap;
        }
    }
    png_image_free(&image);
    Fail("{}: cannot be read: {}", file, image.message);
}

void Bitmap::WritePng(const std::string& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(size.x),
                    .height = static_cast<png_uint_32>(size.y),
                    .format = PNG_FORMAT_RGBA};
    if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
        Fail("{}: cannot be written: {}", file, image.message);
    }
}

void Bitmap::TurnGrey() {
    for (Rgba& pixel : pixels) {
        // The weights of Rec. 601, in 256ths.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    }
}

} // namespace Engine
