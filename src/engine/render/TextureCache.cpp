#include "engine/render/TextureCache.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <SDL_render.h>

#include <set>

namespace Engine {
namespace {

void Check(bool succeeded) {
    if (!succeeded) {
        Fail("a texture cannot be uploaded: {}", SDL_GetError());
    }
}

void UploadRows(SDL_Texture* target, const Bitmap& bitmap, int top, int bottom) {
    const SDL_Rect rows{0, top, bitmap.size.x, bottom - top};
    Check(SDL_UpdateTexture(target, &rows, &bitmap.pixels[top * bitmap.size.x], bitmap.size.x * sizeof(Rgba)) == 0);
}

void UploadWhole(SDL_Texture* target, Bitmap bitmap, bool grey) {
    if (grey) {
        bitmap.TurnGrey();
    }
    UploadRows(target, bitmap, 0, bitmap.size.y);
}

} // namespace

void TextureCache::Destroyer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const Texture& texture, bool grey) {
    Copy& copy = m_Copies[{&texture, grey}];
    try {
        // A new texture may lie at a destroyed one's address.
        if (!copy.source.IsAlive()) {
            copy = {texture.UntilDestroyed()};
            Create(copy, texture);
        }
        if (copy.texture && copy.revision != texture.m_Revision) {
            Upload(copy, texture, grey);
            copy.revision = texture.m_Revision;
        }
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        copy.texture.reset();
    }
    return copy.texture.get();
}

void TextureCache::Sweep() {
    m_Freed |= std::erase_if(m_Copies, [](const auto& entry) { return !entry.second.source.IsAlive(); }) > 0;
}

void TextureCache::KeepOnly(const DrawList& list) {
    std::set<std::pair<const Texture*, bool>> drawn;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (const Texture* texture = batch.texture ? batch.texture->Get() : nullptr) {
            drawn.emplace(texture, batch.grey);
        }
    }
    m_Freed |= std::erase_if(m_Copies, [&](const auto& entry) { return !drawn.contains(entry.first); }) > 0;
}

void TextureCache::Create(Copy& copy, const Texture& texture) {
    const bool isVideo = std::holds_alternative<Texture::VideoFrame>(texture.m_Source);
    copy.texture.reset(SDL_CreateTexture(&m_Renderer, isVideo ? SDL_PIXELFORMAT_IYUV : SDL_PIXELFORMAT_RGBA32,
                                         isVideo ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                         texture.Size().x, texture.Size().y));
    Check(copy.texture != nullptr);
    SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
}

void TextureCache::Upload(const Copy& copy, const Texture& texture, bool grey) {
    if (std::holds_alternative<std::string>(texture.m_Source)) {
        UploadFile(copy, texture, grey);
    } else if (std::holds_alternative<Bitmap>(texture.m_Source)) {
        UploadPixels(copy, texture, grey);
    } else {
        UploadVideo(copy, texture, grey);
    }
}

void TextureCache::UploadFile(const Copy& copy, const Texture& texture, bool grey) {
    const auto& file = std::get<std::string>(texture.m_Source);
    Bitmap image = Bitmap::ReadImage(file);
    if (image.size != texture.Size()) {
        Fail("{}: is {} x {}, not {} x {}", file, image.size.x, image.size.y, texture.Size().x, texture.Size().y);
    }
    UploadWhole(copy.texture.get(), std::move(image), grey);
}

void TextureCache::UploadPixels(const Copy& copy, const Texture& texture, bool grey) {
    const auto& bitmap = std::get<Bitmap>(texture.m_Source);
    if (grey) {
        UploadWhole(copy.texture.get(), bitmap, true);
        return;
    }
    const Texture::Change change = std::exchange(texture.m_Change, {.since = texture.m_Revision});
    const bool hasTheRest = copy.revision == change.since;
    UploadRows(copy.texture.get(), bitmap, hasTheRest ? change.top : 0, hasTheRest ? change.bottom : bitmap.size.y);
}

void TextureCache::UploadVideo(const Copy& copy, const Texture& texture, bool grey) {
    const auto& [y, u, v] = std::get<Texture::VideoFrame>(texture.m_Source);
    const std::vector<std::uint8_t> colourless(grey ? u.size() : 0, 128);
    const int chromaPitch = texture.PlaneSize(1).x;
    Check(SDL_UpdateYUVTexture(copy.texture.get(), nullptr, y.data(), texture.Size().x, (grey ? colourless : u).data(),
                               chromaPitch, (grey ? colourless : v).data(), chromaPitch) == 0);
}

} // namespace Engine
