/*
 * Holds pictures in main memory in one of three forms: a file's name, a bitmap or the three planes
 * of a video frame. The factories choose the form, and each kind of update fails on a texture of
 * another form. Written pixels raise a revision number, and a bitmap also notes the rows that
 * changed, so that TextureCache can tell how far its copies lag behind.
 */
#include "engine/render/Texture.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Engine {

Texture::Texture(Int2 size, Source source) : m_Size(size), m_Source(std::move(source)) {
    if (size.x <= 0 || size.y <= 0) {
        Fail("a texture cannot be {} x {}", size.x, size.y);
    }
}

Texture Texture::FromFile(std::string file, Int2 size) {
    return {size, std::move(file)};
}

Texture Texture::Blank(Int2 size) {
    Texture texture(size, Bitmap{size});
    std::get<Bitmap>(texture.m_Source).pixels.assign(size.x * size.y, Rgba{.a = 0});
    return texture;
}

Texture Texture::ForVideo(Int2 size) {
    constexpr std::array<std::uint8_t, 3> Black{16, 128, 128};
    Texture texture(size, VideoFrame());
    for (std::size_t plane = 0; plane < Black.size(); ++plane) {
        // Chroma sides round up: a 5 x 3 video gets planes of 5 x 3, 3 x 2 and 3 x 2.
        const Int2 planeSize = texture.PlaneSize(plane);
        std::get<VideoFrame>(texture.m_Source)[plane].assign(planeSize.x * planeSize.y, Black[plane]);
    }
    return texture;
}

void Texture::Update(Int2 corner, Int2 size, std::span<const Rgba> pixels) {
    auto* bitmap = std::get_if<Bitmap>(&m_Source);
    if (!bitmap) {
        Fail("only a blank texture takes pixels");
    }
    const Int2 end = corner + size;
    if (std::min({corner.x, corner.y, size.x, size.y}) < 0 || end.x > m_Size.x || end.y > m_Size.y ||
        std::ssize(pixels) != size.x * size.y) {
        Fail("{} pixels as a block of {} x {} at {}, {} do not fit a texture of {} x {}", pixels.size(), size.x, size.y,
             corner.x, corner.y, m_Size.x, m_Size.y);
    }
    // An empty span has no first element to point at, and leaving the revision alone spares a
    // pointless upload.
    if (pixels.empty()) {
        return;
    }

    for (int row = 0; row < size.y; ++row) {
        std::copy_n(&pixels[row * size.x], size.x, &bitmap->pixels[(corner.y + row) * m_Size.x + corner.x]);
    }
    // The range starts afresh if nothing has changed since an upload last took it, and otherwise
    // grows to cover both blocks. Rows 3 to 5 and then 8 to 10, ends excluded, become 3 to 10.
    const bool isFirstChange = m_Change.since == m_Revision;
    m_Change.top = isFirstChange ? corner.y : std::min(m_Change.top, corner.y);
    m_Change.bottom = isFirstChange ? end.y : std::max(m_Change.bottom, end.y);
    ++m_Revision;
}

void Texture::UpdateVideo(Plane y, Plane u, Plane v) {
    auto* frame = std::get_if<VideoFrame>(&m_Source);
    if (!frame) {
        Fail("only a video texture takes frames");
    }
    const std::array planes{y, u, v};
    for (std::size_t plane = 0; plane < planes.size(); ++plane) {
        const Int2 size = PlaneSize(plane);
        for (int row = 0; row < size.y; ++row) {
            // The source rows may be padded to their pitch, while the stored ones are packed. The
            // caller's planes must cover every row of PlaneSize.
            std::copy_n(planes[plane].bytes + row * planes[plane].pitch, size.x, &(*frame)[plane][row * size.x]);
        }
    }
    ++m_Revision;
}

} // namespace Engine
