#pragma once

#include "atlas/Sprite.h"

#include <span>

namespace Atlas {

constexpr int MaxPageSide = 2048;
/// An atlas of small pictures is drawn a crowd at a time, so it may take a page of twice that height rather than a
/// second page, which would end a batch at every change between the two. One of big pictures, such as maps, has them
/// drawn one or two at a time, and a tall page would only hold more of what is not shown.
constexpr int TallPageHeight = 2 * MaxPageSide;
constexpr int MaxSmallSpriteSide = 512;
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
