/*
 * Keeps SDL textures in step with the engine's textures, with separate entries for the colour and
 * the grey form. Get makes a copy when an entry is new or its source has died, and uploads when
 * the source's revision differs from the one last uploaded. Sweep and FreeUnused drop entries and
 * raise the flag that TakeFreed reads and clears. FreeUnused counts what a list has yet to upload,
 * so it belongs before the Get calls for that list.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/PngReader.h"

#include <SDL_render.h>

#include <algorithm>

namespace Engine {
namespace {

void Check(bool succeeded) {
    if (!succeeded) {
        Fail("a texture cannot be uploaded: {}", SDL_GetError());
    }
}

/// Rows of the texture's width, from row `top` down.
void UploadRows(SDL_Texture* target, std::span<const Rgba> rows, int width, int top) {
    // The height follows from the span, which must hold whole rows: 640 pixels at a width of 320
    // are 2 rows.
    const SDL_Rect area{0, top, width, static_cast<int>(rows.size()) / width};
    Check(SDL_UpdateTexture(target, &area, rows.data(), width * static_cast<int>(sizeof(Rgba))) == 0);
}

void UploadRows(SDL_Texture* target, const Bitmap& bitmap, int top, int bottom) {
    const auto first = bitmap.pixels.begin() + std::ptrdiff_t{top} * bitmap.size.x;
    UploadRows(target, {first, first + std::ptrdiff_t{bottom - top} * bitmap.size.x}, bitmap.size.x, top);
}

} // namespace

void TextureCache::Destroyer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const Texture& texture, bool grey, double now) {
    // The first request adds an empty entry whose source is not alive, so new and stale entries
    // take the same path below.
    Copy& copy = m_Copies[{&texture, grey}];
    try {
        // A new texture may lie at a destroyed one's address.
        if (!copy.source.IsAlive()) {
            // Replacing the whole entry also clears its revision, which could otherwise happen to
            // equal the new texture's and suppress the upload.
            copy = {texture.UntilDestroyed()};
            Create(copy, texture);
        }
        copy.lastDrawn = now;
        if (copy.texture && copy.revision != texture.m_Revision) {
            Upload(copy, texture, grey);
            copy.revision = texture.m_Revision;
        }
    } catch (const Error& error) {
        Log::Error("{}", error.what());
        // The entry stays without a texture while its source lives, so later calls return null
        // without trying or logging again.
        copy.texture.reset();
    }
    return copy.texture.get();
}

void TextureCache::Sweep() {
    // Combining with the old value keeps a flag raised earlier that TakeFreed has not reported
    // yet.
    m_Freed |= std::erase_if(m_Copies, [](const auto& entry) { return !entry.second.source.IsAlive(); }) > 0;
}

void TextureCache::FreeUnused(const DrawList& list, double idleBefore, std::size_t budget) {
    // Adds the list's coming uploads to the bytes kept, then frees one copy a round. With 90 bytes
    // kept, 30 to come and a budget of 100, freeing a copy of 20 is enough.
    std::size_t bytes = Bytes();
    m_Drawn.clear();
    const auto isDrawn = [this](const std::pair<const Texture*, bool>& key) {
        return std::find(m_Drawn.begin(), m_Drawn.end(), key) != m_Drawn.end();
    };
    for (const DrawList::Batch& batch : list.Batches()) {
        const Texture* texture = batch.texture ? batch.texture->Get() : nullptr;
        // Several batches may share a texture, whose upload must count once.
        if (texture && !isDrawn({texture, batch.grey})) {
            m_Drawn.emplace_back(texture, batch.grey);
            const auto copy = m_Copies.find({texture, batch.grey});
            if (copy == m_Copies.end() || !copy->second.source.IsAlive()) {
                bytes += BytesOf(*texture);
            }
        }
    }
    while (bytes > budget) {
        auto oldest = m_Copies.end();
        for (auto entry = m_Copies.begin(); entry != m_Copies.end(); ++entry) {
            const double lastDrawn = entry->second.lastDrawn;
            // Freeing a copy that the list draws would only force its upload again for the same
            // list.
            if (lastDrawn < idleBefore && !isDrawn(entry->first) &&
                (oldest == m_Copies.end() || lastDrawn < oldest->second.lastDrawn)) {
                oldest = entry;
            }
        }
        // The budget gives way when the remaining copies are all drawn by the list or too recently
        // used.
        if (oldest == m_Copies.end()) {
            return;
        }
        // An entry without a texture was left out of Bytes, so nothing comes off for it.
        bytes -= oldest->second.texture ? oldest->second.bytes : 0;
        m_Copies.erase(oldest);
        m_Freed = true;
    }
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, copy] : m_Copies) {
        bytes += copy.texture ? copy.bytes : 0;
    }
    return bytes;
}

std::size_t TextureCache::BytesOf(const Texture& texture) {
    // The leading factor makes the product a size_t before it can overflow an int. A 640 x 480
    // video has 307200 pixels and counts as 460800 bytes.
    const std::size_t pixels = std::size_t{1} * texture.Size().x * texture.Size().y;
    // Video frames are kept as a plane of brightness and two of colour at half the size each way.
    return std::holds_alternative<Texture::VideoFrame>(texture.m_Source) ? pixels * 3 / 2 : pixels * sizeof(Rgba);
}

void TextureCache::Create(Copy& copy, const Texture& texture) {
    const bool isVideo = std::holds_alternative<Texture::VideoFrame>(texture.m_Source);
    // Streaming access is SDL's choice for textures that change often, as video does. IYUV matches
    // the order in which the planes are stored.
    copy.texture.reset(SDL_CreateTexture(&m_Renderer, isVideo ? SDL_PIXELFORMAT_IYUV : SDL_PIXELFORMAT_RGBA32,
                                         isVideo ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                         texture.Size().x, texture.Size().y));
    Check(copy.texture != nullptr);
    copy.bytes = BytesOf(texture);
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
    // A band of rows at a time, so that the page is never held whole beside its copy.
    constexpr int BandRows = 64;
    const auto& file = std::get<std::string>(texture.m_Source);
    PngReader reader(file);
    const Int2 size = reader.Size();
    // The SDL texture was created at the declared size, so rows of a file with another size would
    // not fit it.
    if (size != texture.Size()) {
        Fail("{}: is {} x {}, not {} x {}", file, size.x, size.y, texture.Size().x, texture.Size().y);
    }
    std::vector<Rgba> band(std::size_t{1} * size.x * std::min(BandRows, size.y));
    for (int top = 0; top < size.y; top += BandRows) {
        // The last band may be shorter than the buffer: 150 rows go up as 64, 64 and 22.
        const std::span rows(band.data(), std::size_t{1} * size.x * std::min(BandRows, size.y - top));
        reader.Read(rows);
        if (grey) {
            TurnGrey(rows);
        }
        UploadRows(copy.texture.get(), rows, size.x, top);
    }
}

void TextureCache::UploadPixels(const Copy& copy, const Texture& texture, bool grey) {
    const auto& bitmap = std::get<Bitmap>(texture.m_Source);
    if (grey) {
        // Greys a duplicate, as the source must keep its colours, and sends it whole. The range of
        // changed rows stays untouched for the colour copy to take.
        std::vector<Rgba> pixels = bitmap.pixels;
        TurnGrey(pixels);
        UploadRows(copy.texture.get(), pixels, bitmap.size.x, 0);
        return;
    }
    // Taking the range starts a new one at the present revision. A copy that stands where the old
    // range began needs only those rows. A fresh copy, or one that missed a range because another
    // cache took it, gets the whole bitmap.
    const Texture::Change change = std::exchange(texture.m_Change, {.since = texture.m_Revision});
    const bool hasTheRest = copy.revision == change.since;
    UploadRows(copy.texture.get(), bitmap, hasTheRest ? change.top : 0, hasTheRest ? change.bottom : bitmap.size.y);
}

void TextureCache::UploadVideo(const Copy& copy, const Texture& texture, bool grey) {
    const auto& [y, u, v] = std::get<Texture::VideoFrame>(texture.m_Source);
    // Neutral chroma in both colour planes removes the colour and leaves the brightness as it is.
    // The vector stays empty when the colours are wanted.
    const std::vector<std::uint8_t> colourless(grey ? u.size() : 0, 128);
    const int chromaPitch = texture.PlaneSize(1).x;
    Check(SDL_UpdateYUVTexture(copy.texture.get(), nullptr, y.data(), texture.Size().x, (grey ? colourless : u).data(),
                               chromaPitch, (grey ? colourless : v).data(), chromaPitch) == 0);
}

} // namespace Engine
