#pragma once

#include "atlas/Bitmap.h"
#include "atlas/Markup.h"

namespace Atlas {

/// One SVG file of an atlas.
struct Source {
    std::filesystem::path file;
    /// The path below the atlas's folder, without ".svg".
    std::string name;
    std::string svg;
    /// The second print of a picture with `data-close-up`.
    bool isCloseUp = false;
};

struct Sprite {
    std::filesystem::path file;
    std::string name;
    Bitmap bitmap;
    /// In reference pixels.
    glm::dvec2 size{0};
    /// A fraction of the size, from the bottom left.
    glm::dvec2 pivot{0};
    std::optional<Border> border;
    bool flash = false;
    /// Where a layer's pivot lies in its picture: reference pixels from the picture's pivot, y up.
    std::optional<glm::dvec2> joint;
};

/// The picture as one sprite, or as one for each layer. Throws an `Error`; may run on any thread.
std::vector<Sprite> DrawSprites(const Source& source);

} // namespace Atlas
