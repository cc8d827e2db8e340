#pragma once

#include "engine/core/Lifetime.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <optional>
#include <span>
#include <variant>

namespace Engine {

/// A picture to draw from. It needs no graphics context: a `Painter` uploads it when it first draws it, and either of
/// the two may die first. Texels and texture coordinates count from the top left.
class Texture final : public Tracked {
public:
    /// One plane of a video frame; `pitch` is the bytes from one row to the next.
    struct Plane {
        const std::uint8_t* bytes = nullptr;
        int pitch = 0;
    };

    /// An image on the disk, which is not read before it is drawn.
    static Texture FromFile(std::string file, Int2 size);

    /// Pixels to fill with `Update`. They start as transparent white, which leaves no dark seam around white shapes.
    static Texture Blank(Int2 size);

    /// Video frames to fill with `UpdateVideo`. It starts black.
    static Texture ForVideo(Int2 size);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture(Texture&&) = default;

    Int2 Size() const { return m_Size; }

    /// Null for a texture that is not from the disk.
    const std::string* File() const { return std::get_if<std::string>(&m_Source); }

    /// Overwrites a block of a blank texture with tightly packed rows. An `Error` when the block does not fit.
    void Update(Int2 corner, Int2 size, std::span<const Rgba> pixels);

    /// Copies an IYUV frame: full-size luma, and chroma at half the size rounded up.
    void UpdateVideo(Plane y, Plane u, Plane v);

    /// A point in an opaque white block. With one, solid fills join this texture's draw calls.
    const std::optional<Vec2>& SolidUv() const { return m_SolidUv; }
    void SetSolidTexel(Vec2 texel) { m_SolidUv = texel / Vec2(m_Size); }

private:
    friend class TextureCache;

    using VideoFrame = std::array<std::vector<std::uint8_t>, 3>;
    using Source = std::variant<std::string, Bitmap, VideoFrame>;

    /// The rows that differ between the revision `since` and the present one.
    struct Change {
        std::uint64_t since = 0;
        int top = 0;
        int bottom = 0;
    };

    Texture(Int2 size, Source source);

    Int2 PlaneSize(std::size_t plane) const { return plane == 0 ? m_Size : (m_Size + 1) / 2; }

    Int2 m_Size;
    Source m_Source;
    std::optional<Vec2> m_SolidUv;
    std::uint64_t m_Revision = 0;
    mutable Change m_Change;
};

} // namespace Engine
