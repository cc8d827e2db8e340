/*
 * Measures drawing rotated sprites in three ways: from scene objects to finished pixels, the
 * building of the draw list alone, and SDL painting ready-made quads. All three fill the scene
 * through the same function, so their times can be set against each other. The two that paint do
 * so into an offscreen window and read a pixel back after each frame, inside the timed loop.
 */
#include "Allocations.h"
#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenWindow.h"
#include "engine/render/ScenePass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/World.h"

#include <SDL_render.h>
#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr float SpritePixels = 64.0f;

/// Scatters rotated sprites of one atlas over the screen, the same way each time.
void Populate(std::int64_t count) {
    const std::array names{"Kit/icon_gem", "Kit/icon_gold", "Kit/icon_star", "Kit/icon_wood"};
    const CameraView view = Camera::MainView();
    RandomSource random;
    for (std::int64_t index = 0; index < count; ++index) {
        Object& object = Object::Create("Sprite");
        object.SetPosition(view.world.At({random.Value(), random.Value()}));
        object.SetRotation(random.Range(0.0f, 360.0f));
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(&Assets::Get().Load<const Sprite>(names[index % names.size()]));
        // Turns a size in pixels into world units: if the view is 10 units wide on a screen of
        // 1000 pixels, 64 pixels become 0.64 units.
        renderer.SetSize(SpritePixels * view.world.Size() / view.screen.Size());
        renderer.SetSortsByY(true);
    }
}

/// Reading a pixel waits until the driver has really drawn the frame.
void Finish(SDL_Renderer& renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(&renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

/// The whole way from scene objects to pixels: sorting, batching and painting.
void DrawSprites(benchmark::State& state) {
    Runtime runtime({});
    Populate(state.range(0));
    OffscreenWindow window;
    window.Capture();

    std::int64_t allocations = 0;
    for (auto _ : state) {
        // The count spans the painting alone. Reading the pixel back is timed, but what it
        // allocates is left out.
        const std::int64_t before = AllocationCount();
        window.GetPainter().PaintFrame();
        allocations += AllocationCount() - before;
        Finish(window.GetRenderer());
    }

    using benchmark::Counter;
    state.counters["draw calls"] = window.GetPainter().DrawCalls();
    state.counters["allocations"] = Counter(static_cast<double>(allocations), Counter::kAvgIterations);
}

/// Only the engine's share of that, with every sprite on the move so that the order keeps changing.
void BatchSprites(benchmark::State& state) {
    Runtime runtime({});
    Populate(state.range(0));
    // The list is taken once, before the loop, so that fetching it is not timed.
    const std::vector<Object*> sprites = World::Get().Roots();
    RandomSource random;
    DrawList list;
    for (auto _ : state) {
        // Moving the sprites belongs to the timed loop, so its cost is part of the result. They
        // sort by their height, which is why a nudge up or down is enough to change the order.
        for (Object* sprite : sprites) {
            sprite->SetLocalPosition(sprite->LocalPosition() + Vec2(0.0f, random.Range(-0.01f, 0.01f)));
        }
        ScenePass::Get().Draw(list);
    }
}

/// The quads of `DrawSprites`, made beforehand and handed straight to SDL.
void DrawSpritesRaw(benchmark::State& state) {
    Runtime runtime({});
    Populate(state.range(0));
    DrawList list;
    // The scene is turned into quads once. The loop below no longer touches the scene objects, so
    // what remains is SDL's own share.
    ScenePass::Get().Draw(list);
    std::vector<SDL_Vertex> vertices;
    for (const auto& [position, color, uv] : list.Vertices()) {
        vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    }

    OffscreenWindow window;
    window.Capture();
    SDL_Renderer& renderer = window.GetRenderer();
    TextureCache textures(renderer);
    // One texture serves for all the quads, which holds only while the four sprites share an
    // atlas. The first batch must exist and have a texture, so the scene may not be empty.
    SDL_Texture* texture = textures.Get(*list.Batches().front().texture.value(), false, 0.0);
    // SDL_RenderGeometry blends as the texture is set to, so the mode is chosen once before the
    // loop.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    for (auto _ : state) {
        SDL_RenderClear(&renderer);
        SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                           list.Indices().data(), static_cast<int>(list.Indices().size()));
        Finish(renderer);
    }
}

BENCHMARK(DrawSprites)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BatchSprites)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawSpritesRaw)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
