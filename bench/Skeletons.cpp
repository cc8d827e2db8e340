/*
 * Times frames of many animated soldiers, in one variant only stepping them and in the other also
 * filling the draw list, so that the difference between the two is the cost of drawing them into
 * it.
 */
#include "Allocations.h"
#include "engine/Runtime.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/ScenePass.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

/// One frame of running soldiers, with or without posing them into a draw list.
void RunSoldiers(benchmark::State& state, bool draws) {
    Runtime runtime({});
    for (int count = 0; count < state.range(0); ++count) {
        auto& skeleton = Object::Create("Soldier").AddComponent<SkeletonAnimation>();
        skeleton.SetRig(Assets::Get().Load<Rig>("Units/Soldier"));
        skeleton.SetAnimation("Run", true);
    }
    DrawList list;
    const auto frame = [&] {
        runtime.Step(1.0f / 60.0f);
        if (draws) {
            ScenePass::Get().Draw(list);
        }
    };
    // One untimed frame keeps the first step, and the list's first growth, out of the numbers.
    frame();

    TimeCountingAllocations(state, frame);
}

BENCHMARK_CAPTURE(RunSoldiers, advanced, false)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RunSoldiers, drawn, true)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
