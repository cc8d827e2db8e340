#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// A painter's copies of textures on the graphics card.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : m_Renderer(renderer) {}

    /// The copy, or the grey one, brought up to date, for drawing at `now` (in seconds of any steady clock). Null when
    /// it cannot be made, which is logged once.
    SDL_Texture* Get(const Texture& texture, bool grey, double now);

    /// Frees the copies of destroyed textures.
    void Sweep();

    /// While the copies kept and those that the list still has to upload take more than `budget` bytes, frees the
    /// copy drawn longest ago among those that the list does not draw and that were last drawn before `idleBefore`.
    /// A texture drawn again later is uploaded again.
    void FreeUnused(const DrawList& list, double idleBefore, std::size_t budget);

    /// The bytes of the copies kept.
    std::size_t Bytes() const;

    /// Whether a copy was freed since the last call.
    bool TakeFreed() { return std::exchange(m_Freed, false); }

private:
    struct Destroyer {
        void operator()(SDL_Texture* texture) const;
    };

    struct Copy {
        Lifetime source;
        std::unique_ptr<SDL_Texture, Destroyer> texture;
        /// None before the first upload.
        std::optional<std::uint64_t> revision;
        double lastDrawn = 0.0;
        /// Of the copy in the driver, once made.
        std::size_t bytes = 0;
    };

    static std::size_t BytesOf(const Texture& texture);
    void Create(Copy& copy, const Texture& texture);
    static void Upload(const Copy& copy, const Texture& texture, bool grey);
    static void UploadFile(const Copy& copy, const Texture& texture, bool grey);
    static void UploadPixels(const Copy& copy, const Texture& texture, bool grey);
    static void UploadVideo(const Copy& copy, const Texture& texture, bool grey);

    SDL_Renderer& m_Renderer;
    std::map<std::pair<const Texture*, bool>, Copy> m_Copies;
    /// The pages of the frame being painted, kept between frames so that a steady frame allocates nothing.
    std::vector<std::pair<const Texture*, bool>> m_Drawn;
    bool m_Freed = false;
};

} // namespace Engine
