/*
 * Draws an SVG file into bitmaps with librsvg and cairo. `Picture` first reads the markup, settles
 * the scale and the size in texels for the kind of print, and loads the file; it then renders the
 * canvas once, or once for each layer, and crops each layer to its ink. Lengths stay in SVG units
 * until they meet a bitmap, and `TexelsPerUnit` converts between the two. `DrawIcon` stands apart:
 * it reads no markup and fits the file into a square.
 */
#include "atlas/Sprite.h"

#include "atlas/Error.h"
#include "atlas/Page.h"

#include <glm/glm.hpp>
#include <librsvg/rsvg.h>

#include <memory>

namespace Atlas {
namespace {

/// Clear texels kept around a layer's ink, so that its edges stay smooth as a rig turns it.
constexpr int LayerMargin = 1;

constexpr Texel OutlineColour{0x33, 0x20, 0x1a};

// Makes the C library's release function part of the pointer's type. A null pointer is not
// released.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// A library's message may run over several lines, but an `Error` is one line.
std::string FirstLine(std::string_view text) {
    return std::string(text.substr(0, text.find('\n')));
}

// Cairo stores colours multiplied by their alpha, and this divides it out again, rounding to the
// nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. A clear texel has no colour to
// recover, and would divide by zero.
Texel Unpremultiply(std::uint32_t argb) {
    const std::uint8_t alpha = argb >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) -> std::uint8_t { return ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha; };
    return {channel(16), channel(8), channel(0), alpha};
}

Bitmap ToBitmap(cairo_surface_t* surface) {
    // Cairo may hold drawing back, so the flush must come before the pixels are read.
    cairo_surface_flush(surface);
    Bitmap bitmap({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows lie a stride apart, which may be more than the width times four bytes.
    for (int y = 0; y < bitmap.Size().y; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < bitmap.Size().x; ++x) {
            bitmap.At({x, y}) = Unpremultiply(reinterpret_cast<const std::uint32_t*>(row)[x]);
        }
    }
    return bitmap;
}

// Keeps a reference to its source, which must outlive it.
class Picture {
public:
    explicit Picture(const Source& source) : m_Source(source), m_Markup(ReadMarkup(source.file, source.svg)) {
        if (source.print == Print::CloseUp) {
            // `value` throws if there is no `data-close-up`, so a close-up may be asked only of a
            // picture that has one.
            m_Markup.scale = m_Markup.closeUpScale.value();
        }
        m_Markup.flash = m_Markup.flash && source.print == Print::Plain;
        // A bitmap needs whole texels and at least one each way: 25 units at a scale of 1.5 make
        // 37.5, which becomes 38.
        m_Texels = glm::max(glm::round(m_Markup.size * m_Markup.scale), 1.0);
        // Checked before anything is drawn. `CellFor` checks again, since a silhouette beside the
        // sprite can make it larger.
        if (glm::max(m_Texels.x, m_Texels.y) > MaxSpriteSide) {
            throw Error(source.file, "{} x {} texels is too large (at most {} a side): lower its data-scale",
                        m_Texels.x, m_Texels.y, MaxSpriteSide);
        }
        g_autoptr(GError) error = nullptr;
        const auto* bytes = reinterpret_cast<const guint8*>(source.svg.data());
        m_Handle.reset(rsvg_handle_new_from_data(bytes, source.svg.size(), &error));
        if (!m_Handle) {
            throw Error(source.file, "{}", FirstLine(error->message));
        }
    }

    std::vector<Sprite> Sprites() const {
        if (m_Markup.layers.empty()) {
            return {MakeSprite(m_Source.name, Draw(nullptr), m_Markup.size, m_Markup.pivot)};
        }
        std::vector<Sprite> sprites;
        sprites.reserve(m_Markup.layers.size());
        for (const Layer& layer : m_Markup.layers) {
            sprites.push_back(LayerSprite(layer));
        }
        return sprites;
    }

private:
    // Taken from the rounded size rather than the scale, so that the canvas fills the bitmap
    // exactly: 38 texels for 25 units is 1.52, not 1.5.
    glm::dvec2 TexelsPerUnit() const { return m_Texels / m_Markup.size; }

    /// The whole canvas, with only the element "#id" on it if one is given.
    Bitmap Draw(const char* element) const {
        const glm::ivec2 texels = m_Texels;
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texels.x, texels.y));
        const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
        cairo_scale(context.get(), TexelsPerUnit().x, TexelsPerUnit().y);

        const RsvgRectangle viewport{0, 0, m_Markup.size.x, m_Markup.size.y};
        g_autoptr(GError) error = nullptr;
        // An element drawn alone keeps its place on the canvas, so `LayerSprite` can measure its
        // ink against the picture's pivots.
        if (!rsvg_handle_render_layer(m_Handle.get(), context.get(), element, &viewport, &error)) {
            throw Error(m_Source.file, "{}", FirstLine(error->message));
        }
        const Bitmap bitmap = ToBitmap(surface.get());
        return m_Source.print == Print::Silhouette ? bitmap.Silhouette(OutlineColour) : bitmap;
    }

    Sprite LayerSprite(const Layer& layer) const {
        const Bitmap canvas = Draw(("#" + layer.id).c_str());
        const std::optional<Area> ink = canvas.Ink();
        if (!ink) {
            throw Error(m_Source.file, "the layer \"{}\" draws nothing on the canvas", layer.id);
        }
        // The corner moves out by the margin and the size grows by twice that. Ink at the canvas's
        // left edge gives an area that starts at -1.
        const Area area{ink->corner - LayerMargin, ink->size + 2 * LayerMargin};
        // The crop's size and corner go from texels back to units, and the pivot is then measured
        // from that corner. It may lie outside the crop.
        Sprite sprite =
            MakeSprite(m_Source.name + "/" + layer.id, canvas.Crop(area), glm::dvec2(area.size) / TexelsPerUnit(),
                       layer.pivot - glm::dvec2(area.corner) / TexelsPerUnit());
        // Y is turned over here, as the markup counts down and a joint counts up: a layer's pivot
        // of 10, 20 under a picture's of 16, 40 gives -6, 20.
        sprite.joint = {layer.pivot.x - m_Markup.pivot.x, m_Markup.pivot.y - layer.pivot.y};
        return sprite;
    }

    Sprite MakeSprite(std::string name, Bitmap bitmap, glm::dvec2 size, glm::dvec2 pivotFromTopLeft) const {
        bitmap.Bleed();
        return {.file = m_Source.file,
                .name = std::move(name),
                .bitmap = std::move(bitmap),
                .size = size,
                .pivot = {pivotFromTopLeft.x / size.x, 1 - pivotFromTopLeft.y / size.y},
                .border = m_Markup.border,
                .flash = m_Markup.flash};
    }

    const Source& m_Source;
    Markup m_Markup;
    glm::dvec2 m_Texels{0};
    Owned<RsvgHandle, g_object_unref> m_Handle;
};

} // namespace

std::vector<Sprite> DrawSprites(const Source& source) {
    return Picture(source).Sprites();
}

Bitmap DrawIcon(const std::filesystem::path& file, int side) {
    g_autoptr(GError) error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) {
        throw Error(file, "{}", FirstLine(error->message));
    }
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // This viewport is in texels, so librsvg itself scales the picture and the context needs no
    // scale.
    const RsvgRectangle viewport{0, 0, static_cast<double>(side), static_cast<double>(side)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        throw Error(file, "{}", FirstLine(error->message));
    }
    return ToBitmap(surface.get());
}

} // namespace Atlas
