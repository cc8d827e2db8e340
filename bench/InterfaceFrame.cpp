/*
 * Times interface frames for two scenes: many small health bars in the world, and a screen of
 * laid-out rows. Each benchmark builds its objects and leaves the rest to a shared runner, which
 * steps the runtime and fills the draw list without painting it.
 */
#include "Allocations.h"
#include "engine/Runtime.h"
#include "engine/render/ScenePass.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LineLayout.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;

Object& AddImage(Object& parent, std::string_view sprite) {
    Object& object = Object::Create("Image", &parent);
    object.AddComponent<Image>().SetSprite(Sprite::Find(sprite));
    return object;
}

/// Steps and fills the draw list, without painting it.
void RunFrames(benchmark::State& state, Runtime& runtime) {
    DrawList list;
    const auto frame = [&] {
        runtime.Step(FrameTime);
        ScenePass::Get().Draw(list);
    };
    // Two untimed frames keep the work of the first appearance, and the first growth of the reused
    // list, out of the numbers.
    frame();
    frame();

    TimeCountingAllocations(state, frame);
    state.counters["draw calls"] = static_cast<double>(list.Batches().size());
}

/// World canvases of two nine-sliced images each.
void HealthBars(benchmark::State& state) {
    Runtime runtime({});
    for (int index = 0; index < state.range(0); ++index) {
        Object& bar = Object::Create("Bar");
        // The bar is inactive while its canvas is added, and becomes active only once the mode is
        // World.
        bar.SetActive(false);
        bar.SetLocalScale(Vec2(0.01f));
        bar.AddComponent<Canvas>().SetMode(CanvasMode::World);
        bar.SetActive(true);
        // The inner call returns the track's object, so the fill becomes a child of the track.
        AddImage(AddImage(bar, "Kit/bar_track"), "Kit/bar_fill_red");
    }
    RunFrames(state, runtime);
}

/// A column of fitted rows, each with a background, three icons and a button.
void LaidOutRows(benchmark::State& state) {
    Runtime runtime({});
    Object& screen = Object::Create("Screen");
    screen.AddComponent<Canvas>();
    screen.AddComponent<VerticalLayout>();
    for (int index = 0; index < state.range(0); ++index) {
        Object& row = AddImage(screen, "Kit/panel_parchment");
        row.AddComponent<HorizontalLayout>();
        for (const char* icon : {"Kit/icon_star", "Kit/icon_gem", "Kit/icon_gold"}) {
            AddImage(row, icon);
        }
        // The fifth image of the row, so 40 rows make 200 images.
        AddImage(row, "Kit/button_green").AddComponent<Button>();
    }
    RunFrames(state, runtime);
}

BENCHMARK(HealthBars)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(LaidOutRows)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
