#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <utility>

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

    /// Frees every copy that the list does not draw and that was last drawn before `time`; a texture drawn again
    /// later is uploaded again.
    void FreeUnused(const DrawList& list, double time);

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
    };

    void Create(Copy& copy, const Texture& texture);
    static void Upload(const Copy& copy, const Texture& texture, bool grey);
    static void UploadFile(const Copy& copy, const Texture& texture, bool grey);
    static void UploadPixels(const Copy& copy, const Texture& texture, bool grey);
    static void UploadVideo(const Copy& copy, const Texture& texture, bool grey);

    SDL_Renderer& m_Renderer;
    std::map<std::pair<const Texture*, bool>, Copy> m_Copies;
    bool m_Freed = false;
};

} // namespace Engine
