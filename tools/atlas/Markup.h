#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Atlas {

/// The margins of a nine-slice picture, which do not stretch.
struct Border {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct Layer {
    std::string id;
    glm::dvec2 pivot;
};

/// What an SVG's attributes ask of the packer. Lengths are SVG units, and points count from the canvas's top left.
struct Markup {
    glm::dvec2 size{0};
    glm::dvec2 pivot{0};
    std::optional<Border> border;
    double scale = 1;
    /// The scale of a second print, for showing the picture large.
    std::optional<double> closeUpScale;
    /// The path of a further sprite: the picture's shape, all in the colour of the outlines.
    std::optional<std::string> silhouette;
    bool flash = false;
    /// Empty unless the picture is layered.
    std::vector<Layer> layers;
};

/// Throws an `Error` for broken XML, a bad or unknown `data-` attribute, or a link to an id that the file lacks.
Markup ReadMarkup(const std::filesystem::path& file, std::string_view svg);

} // namespace Atlas
