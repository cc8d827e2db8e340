#include "engine/render/TextureCache.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <SDL_image.h>
#include <SDL_render.h>
#include <SDL_thread.h>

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

Bitmap ReadImage(const std::string& file, bool grey) {
    Bitmap image = Bitmap::ReadImage(file);
    if (grey) {
        image.TurnGrey();
    }
    return image;
}

/// An image to read on a thread of SDL's, which cleans up after SDL's calls there.
struct Reader {
    static int Read(void* data) {
        auto& reader = *static_cast<Reader*>(data);
        try {
            reader.image = ReadImage(*reader.file, reader.grey);
        } catch (const Error& error) {
            reader.image = error.what();
        }
        return 0;
    }

    const std::string* file = nullptr;
    bool grey = false;
    std::variant<Bitmap, std::string> image;
    SDL_Thread* thread = nullptr;
};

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
    std::erase_if(m_Copies, [](const auto& entry) { return !entry.second.source.IsAlive(); });
}

void TextureCache::ReadAhead(std::span<const std::pair<const Texture*, bool>> wanted) {
    std::map<std::pair<const Texture*, bool>, Reader> readers;
    for (const auto& [texture, grey] : wanted) {
        if (texture->File() && !IsUpToDate(*texture, grey)) {
            readers.try_emplace({texture, grey}, Reader{.file = texture->File(), .grey = grey});
        }
    }
    // One alone is read where it is uploaded.
    if (readers.size() < 2) {
        return;
    }
    // The library readies its decoder at its first use, and not for two threads at once.
    IMG_Init(IMG_INIT_PNG);
    for (auto& [key, reader] : readers) {
        reader.thread = SDL_CreateThread(&Reader::Read, "TextureRead", &reader);
        if (!reader.thread) {
            Reader::Read(&reader);
        }
    }
    for (auto& [key, reader] : readers) {
        SDL_WaitThread(reader.thread, nullptr);
        m_ReadAhead.insert_or_assign(key, std::move(reader.image));
    }
}

bool TextureCache::IsUpToDate(const Texture& texture, bool grey) const {
    const auto copy = m_Copies.find({&texture, grey});
    return copy != m_Copies.end() && copy->second.source.IsAlive() &&
           (!copy->second.texture || copy->second.revision == texture.m_Revision);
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
    const auto readAhead = m_ReadAhead.find({&texture, grey});
    Reading reading = readAhead != m_ReadAhead.end() ? std::move(readAhead->second) : ReadImage(file, grey);
    if (readAhead != m_ReadAhead.end()) {
        m_ReadAhead.erase(readAhead);
    }
    if (const auto* failure = std::get_if<std::string>(&reading)) {
        Fail("{}", *failure);
    }
    const Bitmap& image = std::get<Bitmap>(reading);
    if (image.size != texture.Size()) {
        Fail("{}: is {} x {}, not {} x {}", file, image.size.x, image.size.y, texture.Size().x, texture.Size().y);
    }
    UploadRows(copy.texture.get(), image, 0, image.size.y);
}

void TextureCache::UploadPixels(const Copy& copy, const Texture& texture, bool grey) {
    const auto& bitmap = std::get<Bitmap>(texture.m_Source);
    if (grey) {
        Bitmap greyCopy = bitmap;
        greyCopy.TurnGrey();
        UploadRows(copy.texture.get(), greyCopy, 0, greyCopy.size.y);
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
