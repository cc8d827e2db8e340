#include "Allocations.h"
#include "EndlessBattle.h"
#include "engine/render/ScenePass.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int FramesPerSecond = 60;
constexpr int MeasuredSeconds = 60;

/// Builds the draw list of a battle frame, towers, units, health bars, effects and screens, without painting it. The
/// battle goes on between two frames, untimed, so that the order keeps changing as it does in play.
void BattleDraw(benchmark::State& state) {
    EndlessBattle battle(static_cast<int>(state.range(0)));
    Engine::DrawList list;
    Engine::ScenePass& pass = Engine::ScenePass::Get();

    double drawCalls = 0.0;
    double vertices = 0.0;
    double units = 0.0;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        battle.Step();
        units += battle.Allies() + battle.Enemies();
        const std::int64_t before = AllocationCount();
        state.ResumeTiming();

        pass.Draw(list);

        state.PauseTiming();
        allocations += AllocationCount() - before;
        drawCalls += static_cast<double>(list.Batches().size());
        vertices += static_cast<double>(list.Vertices().size());
        state.ResumeTiming();
    }

    if (battle.Error()) {
        state.SkipWithError(battle.Error()->c_str());
    }
    using benchmark::Counter;
    state.counters["towers"] = battle.Towers();
    state.counters["units"] = Counter(units, Counter::kAvgIterations);
    state.counters["draw calls"] = Counter(drawCalls, Counter::kAvgIterations);
    state.counters["vertices"] = Counter(vertices, Counter::kAvgIterations);
    state.counters["allocations"] = Counter(static_cast<double>(allocations), Counter::kAvgIterations);
}

BENCHMARK(BattleDraw)->Arg(100)->Iterations(MeasuredSeconds* FramesPerSecond)->Unit(benchmark::kMillisecond);

} // namespace
