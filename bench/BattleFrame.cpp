#include "Allocations.h"
#include "EndlessBattle.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int FramesPerSecond = 60;
constexpr int MeasuredSeconds = 60;

/// One whole frame without drawing, with 26 towers and this many living units. The dying come on top.
void BattleFrame(benchmark::State& state) {
    EndlessBattle battle(static_cast<int>(state.range(0)));

    double allies = 0.0;
    double enemies = 0.0;
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        battle.Step();
        allies += battle.Allies();
        enemies += battle.Enemies();
    }
    const auto allocations = static_cast<double>(AllocationCount() - before);

    if (battle.Error()) {
        state.SkipWithError(battle.Error()->c_str());
    }
    using benchmark::Counter;
    state.counters["towers"] = battle.Towers();
    state.counters["units"] = Counter(allies + enemies, Counter::kAvgIterations);
    state.counters["enemies"] = Counter(enemies, Counter::kAvgIterations);
    state.counters["blows"] = Counter(battle.Blows(), Counter::kAvgIterations);
    state.counters["allocations"] = Counter(allocations, Counter::kAvgIterations);
}

// A fixed number of frames, so that every run measures the same fight.
BENCHMARK(BattleFrame)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(MeasuredSeconds* FramesPerSecond)
    ->Unit(benchmark::kMicrosecond);

} // namespace
