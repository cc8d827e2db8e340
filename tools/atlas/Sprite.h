#pragma once

#include "atlas/Bitmap.h"
#include "atlas/Markup.h"

namespace Atlas {

/// A picture with `data-close-up` or `data-silhouette` is printed again, into another atlas.
enum class Print { Plain, CloseUp, Silhouette };

/// One SVG file of an atlas.
struct Source {
    std::filesystem::path file;
    /// The path below the atlas's folder, without ".svg".
    std::string name;
    std::string svg;
    Print print = Print::Plain;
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

/// The whole picture of a square SVG file, `side` texels a side, as a desktop shows a program's icon. Throws an
/// `Error`.
Bitmap DrawIcon(const std::filesystem::path& file, int side);

} // namespace Atlas
