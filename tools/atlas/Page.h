#pragma once

#include "atlas/Sprite.h"

#include <span>

namespace Atlas {

constexpr int MaxPageSide = 2048;
/// Around each sprite, filled with copies of its edge.
constexpr int Padding = 2;
/// The white block in every page's corner, with which plain shapes join a batch of sprites.
constexpr int SolidSide = 3;
constexpr glm::ivec2 SolidCentre{Padding + SolidSide / 2};
/// What is left of a page beside the white block.
constexpr int MaxSpriteSide = MaxPageSide - SolidSide - 4 * Padding;

struct Placement {
    const Sprite* sprite = nullptr;
    glm::ivec2 corner{0};
    std::optional<glm::ivec2> flashCorner;
};

struct Page {
    glm::ivec2 size{0};
    std::vector<Placement> placements;

    Bitmap Compose() const;
};

/// Lays the sprites out on as many pages as they need, each cut to what it holds. The pages point into `sprites`.
std::vector<Page> PackPages(std::span<const Sprite> sprites);

} // namespace Atlas
