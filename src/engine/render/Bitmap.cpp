#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, &SDL_FreeSurface};
}

/// The image library wants to be started before its first use, once for the process, with the formats it is to read
/// and write; all our pictures are PNG. It is stopped when the program ends.
void StartImageLibrary() {
    struct Library {
        Library() {
            if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
                Fail("cannot start the image library for PNG: {}", IMG_GetError());
            }
        }
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { IMG_Quit(); }
    };
    static const Library library;
}

} // namespace

Bitmap Bitmap::ReadImage(const std::string& file) {
    StartImageLibrary();
    Surface image = Own(IMG_Load(file.c_str()));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image = Own(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!image) {
        Fail("{}: cannot be read: {}", file, SDL_GetError());
    }

    Bitmap bitmap{{image->w, image->h}, std::vector<Rgba>(image->w * image->h)};
    for (int row = 0; row < image->h; ++row) {
        const auto* bytes = static_cast<const std::byte*>(image->pixels) + row * image->pitch;
        std::memcpy(&bitmap.pixels[row * image->w], bytes, image->w * sizeof(Rgba));
    }
    return bitmap;
}

void Bitmap::WritePng(const std::string& file) const {
    StartImageLibrary();
    const Surface image = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), size.x, size.y, 32,
                                                                 size.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) {
        Fail("{}: cannot be written: {}", file, SDL_GetError());
    }
}

void Bitmap::TurnGrey() {
    for (Rgba& pixel : pixels) {
        // The weights of Rec. 601, in 256ths.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    }
}

} // namespace Engine
