/*
 * Packs sprites into pages with stb_rect_pack and paints those pages. `PackPages` makes a padded
 * cell for each sprite, with the sprite's index as its id, and has `TakePage` fill page after page
 * until no cell is left. `CellFor` throws for a sprite that would not fit even on a page of its
 * own; without that, the loop would never end. Placements point to the sprites, which must stay
 * alive and in place until `Page::Compose` has copied their pixels.
 */
#include "atlas/Page.h"

#include "atlas/Error.h"

#include <glm/glm.hpp>
#include <stb_rect_pack.h>

#include <algorithm>

namespace Atlas {
namespace {

constexpr int MinPageSide = 128;
constexpr int SolidCellSide = SolidSide + 2 * Padding;

/// A silhouette lies along its sprite's longer side. The two are packed as one cell, so they share a page.
glm::ivec2 FlashOffset(const Sprite& sprite) {
    if (!sprite.flash) {
        return {0, 0};
    }
    // A sprite of 20 x 50 has its silhouette 24 to the right, and the pair takes 44 x 50. Below
    // it, the pair would take 20 x 104.
    const glm::ivec2 padded = sprite.bitmap.Size() + 2 * Padding;
    return padded.x <= padded.y ? glm::ivec2(padded.x, 0) : glm::ivec2(0, padded.y);
}

stbrp_rect CellFor(const Sprite& sprite, int index) {
    const glm::ivec2 size = sprite.bitmap.Size() + FlashOffset(sprite);
    // The largest side, 2037, makes a cell of 2041, which together with the white block's cell of
    // 7 fills 2048 exactly.
    if (glm::max(size.x, size.y) > MaxSpriteSide) {
        throw Error(sprite.file, "{} x {} texels as packed is too large (at most {} a side): lower its data-scale",
                    size.x, size.y, MaxSpriteSide);
    }
    return {.id = index, .w = size.x + 2 * Padding, .h = size.y + 2 * Padding};
}

/// Places as many cells as a page of that size takes, and tells whether that was all of them.
bool Fit(std::vector<stbrp_rect>& cells, glm::ivec2 size) {
    stbrp_context context;
    // With as many nodes as the page is wide, the packer can place cells to the texel.
    std::vector<stbrp_node> nodes(size.x);
    stbrp_init_target(&context, size.x, size.y, nodes.data(), size.x);
    stbrp_rect solid{.w = SolidCellSide, .h = SolidCellSide};
    // The white block is packed alone and first, so it lands in the corner at 0, 0, where
    // `Page::Compose` paints it.
    stbrp_pack_rects(&context, &solid, 1);
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) != 0;
}

/// Fills one page, and leaves in `cells` those that found no room.
Page TakePage(std::vector<stbrp_rect>& cells, std::span<const Sprite> sprites, int maxHeight) {
    int side = MinPageSide;
    bool fits = false;
    // Tries sides of 128, 256 and so on up to 2048. Each try overwrites the positions of the one
    // before, so if even the last is too small, the cells hold its partial result.
    while (!(fits = Fit(cells, glm::ivec2(side))) && side < MaxPageSide) {
        side *= 2;
    }
    if (!fits && maxHeight > MaxPageSide) {
        Fit(cells, {MaxPageSide, maxHeight});
    }

    // Starting from the white block's cell keeps room for it, whatever else the page holds.
    Page page{.size = glm::ivec2(SolidCellSide)};
    for (const stbrp_rect& cell : cells) {
        if (cell.was_packed) {
            const Sprite& sprite = sprites[cell.id];
            const glm::ivec2 corner{cell.x + Padding, cell.y + Padding};
            page.placements.push_back(
                {&sprite, corner, sprite.flash ? std::optional(corner + FlashOffset(sprite)) : std::nullopt});
            page.size = glm::max(page.size, {cell.x + cell.w, cell.y + cell.h});
        }
    }
    std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
    return page;
}

} // namespace

Bitmap Page::Compose() const {
    Bitmap bitmap(size);
    bitmap.Paste(Bitmap(glm::ivec2(SolidSide), {255, 255, 255, 255}), glm::ivec2(Padding), Padding);
    for (const auto& [sprite, corner, flashCorner] : placements) {
        bitmap.Paste(sprite->bitmap, corner, Padding);
        if (flashCorner) {
            bitmap.Paste(sprite->bitmap.Silhouette(), *flashCorner, Padding);
        }
    }
    return bitmap;
}

std::vector<Page> PackPages(std::span<const Sprite> sprites) {
    std::vector<stbrp_rect> cells;
    cells.reserve(sprites.size());
    int largestSide = 0;
    for (int index = 0; index < std::ssize(sprites); ++index) {
        cells.push_back(CellFor(sprites[index], index));
        largestSide = std::max({largestSide, cells.back().w, cells.back().h});
    }
    // The sides compared include the padding and any silhouette. A single cell above 512 keeps the
    // whole atlas to pages 2048 high.
    const int maxHeight = largestSide <= MaxSmallSpriteSide ? TallPageHeight : MaxPageSide;
    std::vector<Page> pages;
    while (!cells.empty()) {
        pages.push_back(TakePage(cells, sprites, maxHeight));
    }
    return pages;
}

} // namespace Atlas
