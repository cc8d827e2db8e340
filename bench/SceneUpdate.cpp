/*
 * Times one engine frame over a scene of two levels, in which each parent moves itself and shifts
 * its eight children, and then reads all the world transforms. Two untimed steps come first.
 */
#include "Allocations.h"
#include "engine/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr int ChildrenEach = 8;
constexpr float FrameTime = 1.0f / 60.0f;

class Mover final : public Component {
    void OnFrame() override {
        const Vec2 step(Time::Delta(), 0.0f);
        Object& object = GetObject();
        object.SetLocalPosition(object.LocalPosition() + step);
        for (const auto& child : object.Children()) {
            // The children step back as far as their parent goes forward. They stay where they are
            // in the world, although their own position and their parent's both change.
            child->SetLocalPosition(child->LocalPosition() - step);
        }
    }
};

/// One frame of objects that each move themselves and their children, with every world transform read afterwards.
void SceneUpdate(benchmark::State& state) {
    Runtime runtime({});
    std::vector<const Object*> all;
    for (int index = 0; index < state.range(0); ++index) {
        Object& object = Object::Create("Unit");
        object.AddComponent<Mover>();
        all.push_back(&object);
        for (int child = 0; child < ChildrenEach; ++child) {
            all.push_back(&Object::Create("Limb", &object));
        }
    }
    runtime.Step(FrameTime);
    runtime.Step(FrameTime);

    TimeCountingAllocations(state, [&] {
        runtime.Step(FrameTime);
        // The reading is part of the timed frame, so transforms that are worked out only on demand
        // are paid for here.
        for (const Object* object : all) {
            benchmark::DoNotOptimize(&object->WorldTransform());
        }
    });

    using benchmark::Counter;
    // The inverted rate gives time per parent: 200 parents in a frame of 400 microseconds make 2
    // microseconds each, with the eight children included.
    state.counters["per object"] =
        Counter(static_cast<double>(state.range(0)), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

BENCHMARK(SceneUpdate)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
