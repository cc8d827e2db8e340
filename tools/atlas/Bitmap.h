#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Atlas {

/// Straight alpha, in the byte order of a PNG.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Texel&) const = default;
};

struct Area {
    glm::ivec2 corner;
    glm::ivec2 size;
};

/// Texels counted from the top left.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Texel fill = {});

    static Bitmap Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    glm::ivec2 Size() const { return m_Size; }
    Texel& At(glm::ivec2 at) { return m_Texels[at.y * m_Size.x + at.x]; }
    Texel At(glm::ivec2 at) const { return m_Texels[at.y * m_Size.x + at.x]; }

    /// The smallest area that holds everything visible; none for a blank bitmap.
    std::optional<Area> Ink() const;

    /// Whatever part of the area lies outside the bitmap comes out clear.
    Bitmap Crop(Area area) const;

    /// That colour, with this bitmap's alpha.
    Bitmap Silhouette(Texel colour = {255, 255, 255}) const;

    /// Gives the clear texels beside the ink its colour, so that filtering leaves no dark fringe.
    void Bleed();

    /// Copies `source` in, and repeats its edge texels `padding` times on every side.
    void Paste(const Bitmap& source, glm::ivec2 corner, int padding);

private:
    bool Contains(glm::ivec2 at) const;
    Texel ColourOfInkAround(glm::ivec2 at) const;

    glm::ivec2 m_Size{0};
    std::vector<Texel> m_Texels;
};

} // namespace Atlas
