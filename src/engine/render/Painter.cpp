#include "engine/render/Painter.h"

#include "engine/render/DriverLeaks.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

#include <SDL_render.h>

#include <cstddef>
#include <limits>

namespace Engine {
namespace {

/// The bytes that the driver's copies of pages may take. A battle draws some 70 MiB of pages at once, and the pop-ups
/// that come back every wave or two (the wave's end, the abilities, the alerts' close-ups) 38 MiB more, so that most
/// of them stay, while those drawn longest ago make room for new ones, such as the pages of the battle's end.
constexpr std::size_t PageBudget = std::size_t{100} << 20;

/// Seconds of real time for which a page that is not drawn keeps its copy whatever the budget, so that one drawn now
/// and then is not read again each time.
constexpr double KeptIdle = 2.0;

SDL_Rect ToSdl(const Rect& rect) {
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

} // namespace

Painter::Painter(SDL_Renderer& renderer) : m_Renderer(renderer), m_Textures(std::make_unique<TextureCache>(renderer)) {
    ExcuseDriverLeaks();
}

Painter::~Painter() = default;

void Painter::PaintFrame() {
    ScenePass::Get().Draw(m_Frame);
    // A new scene seldom draws the pages of the one before, and a page's copy in the driver is as large as the page.
    // Those it does not draw at once are freed before its own are uploaded, so that both never take room together.
    // Within a scene, the pages drawn longest ago, such as those of pop-ups, are freed while the copies take more than
    // their budget.
    const int sceneChanges = Scenes::Existing() ? Scenes::Existing()->Changes() : 0;
    const bool isNewScene = std::exchange(m_SceneChanges, sceneChanges) != sceneChanges;
    if (isNewScene) {
        m_Textures->FreeUnused(m_Frame, std::numeric_limits<double>::infinity(), 0);
    } else {
        m_Textures->FreeUnused(m_Frame, Time::RealElapsed() - KeptIdle, PageBudget);
    }
    Paint(m_Frame, Screen::Get().GameArea());
}

void Painter::Paint(const DrawList& list, const Rect& gameArea) {
    m_Textures->Sweep();
    m_DrawCalls = 0;
    SDL_SetRenderDrawColor(&m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(&m_Renderer);
    if (m_Textures->TakeFreed()) {
        // The driver keeps the textures of the last frame it drew until it begins another, even once they are
        // deleted. Handing it the clear now lets the freed ones go before this frame uploads its own.
        SDL_RenderFlush(&m_Renderer);
    }

    const SDL_Rect viewport = ToSdl(gameArea);
    SDL_RenderSetViewport(&m_Renderer, &viewport);
    for (const DrawList::Batch& batch : list.Batches()) {
        // The viewport already clips to the whole screen.
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(&m_Renderer, batch.clip.Size() == gameArea.Size() ? nullptr : &clip);
        Submit(list, batch);
    }
    SDL_RenderSetClipRect(&m_Renderer, nullptr);
    SDL_RenderSetViewport(&m_Renderer, nullptr);
}

void Painter::Submit(const DrawList& list, const DrawList::Batch& batch) {
    const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
        texture = *batch.texture ? m_Textures->Get(**batch.texture, batch.grey, Time::RealElapsed()) : nullptr;
        if (!texture) {
            return;
        }
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(&m_Renderer, blend);
    }

    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    const Vertex& first = list.Vertices()[batch.firstVertex];
    constexpr int Stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(&m_Renderer, texture, &first.position.x, Stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), Stride, &first.uv.x, Stride,
                          batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    ++m_DrawCalls;
}

Bitmap Painter::ReadPixels() const {
    Bitmap bitmap;
    SDL_GetRendererOutputSize(&m_Renderer, &bitmap.size.x, &bitmap.size.y);
    bitmap.pixels.resize(bitmap.size.x * bitmap.size.y);
    if (SDL_RenderReadPixels(&m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.size.x * sizeof(Rgba)) != 0) {
        Fail("the picture cannot be read back: {}", SDL_GetError());
    }
    return bitmap;
}

void Painter::ForgetTextures() {
    m_Textures = std::make_unique<TextureCache>(m_Renderer);
}

} // namespace Engine
