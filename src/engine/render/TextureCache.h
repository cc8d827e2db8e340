#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <variant>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// A painter's copies of textures on the graphics card.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : m_Renderer(renderer) {}

    /// The copy, or the grey one, brought up to date. Null when it cannot be made, which is logged once.
    SDL_Texture* Get(const Texture& texture, bool grey);

    /// Frees the copies of destroyed textures.
    void Sweep();

    /// Reads the images of those that the next `Get`s will upload from the disk, several at once, since decoding one
    /// takes longer than uploading it.
    void ReadAhead(std::span<const std::pair<const Texture*, bool>> wanted);

private:
    struct Destroyer {
        void operator()(SDL_Texture* texture) const;
    };

    struct Copy {
        Lifetime source;
        std::unique_ptr<SDL_Texture, Destroyer> texture;
        /// None before the first upload.
        std::optional<std::uint64_t> revision;
    };

    /// An image read ahead, or why it could not be.
    using Reading = std::variant<Bitmap, std::string>;

    bool IsUpToDate(const Texture& texture, bool grey) const;
    void Create(Copy& copy, const Texture& texture);
    void Upload(const Copy& copy, const Texture& texture, bool grey);
    void UploadFile(const Copy& copy, const Texture& texture, bool grey);
    static void UploadPixels(const Copy& copy, const Texture& texture, bool grey);
    static void UploadVideo(const Copy& copy, const Texture& texture, bool grey);

    SDL_Renderer& m_Renderer;
    std::map<std::pair<const Texture*, bool>, Copy> m_Copies;
    std::map<std::pair<const Texture*, bool>, Reading> m_ReadAhead;
};

} // namespace Engine
