/*
 * Times whole engine frames in which many box colliders pace along five lanes and now and then
 * cast a ray at the other side. The benchmark builds the crowd, runs one round of scans untimed,
 * and then hands a single step to the allocation-counting loop. The walkers do their work from
 * within that step.
 */
#include "Allocations.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

using namespace Engine;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int Lanes = 5;
constexpr int FramesPerScan = 12;
constexpr float FieldEdge = 5.0f;

/// Paces up and down its lane, and looks for the other side now and then.
class Walker final : public Component {
public:
    int number = 0;
    float heading = 1.0f;

private:
    void OnFrame() override {
        Object& object = GetObject();
        const Vec2 position = object.LocalPosition() + Vec2(heading * Time::Delta(), 0.0f);
        object.SetLocalPosition(position);
        // The product is positive only past the edge being walked towards. A walker that turned at
        // 5.01 gets -5.01 next, so it is not turned back while still outside.
        if (position.x * heading > FieldEdge) {
            heading = -heading;
        }
        // The number staggers the scans: of 1000 walkers about 83 cast a ray in one frame, instead
        // of all of them in every twelfth.
        if ((Time::Frame() + number) % FramesPerScan == 0) {
            const LayerMask foes = LayerMask::Of(1 - object.Layer());
            benchmark::DoNotOptimize(Physics::Raycast(position, {heading, 0.0f}, 2.0f, foes, m_Hits));
        }
    }

    std::array<RayHit, 1> m_Hits;
};

/// One frame of that many walking colliders, all on one screen's five lanes.
void Crowd(benchmark::State& state) {
    Runtime runtime({});
    const auto count = static_cast<int>(state.range(0));
    for (int number = 0; number < count; ++number) {
        Object& object = Object::Create("Unit");
        const float along = static_cast<float>(number) / static_cast<float>(count);
        object.SetPosition({Lerp(-FieldEdge, FieldEdge, along), 1.5f * static_cast<float>(number % Lanes)});
        // Five lanes and two layers share no factor, so each lane gets both sides: numbers 0 and 5
        // both walk in lane 0, on layers 0 and 1.
        object.SetLayer(number % 2);
        object.AddComponent<BoxCollider>().SetSize({0.6f, 0.9f});
        Walker& walker = object.AddComponent<Walker>();
        walker.number = number;
        walker.heading = number % 2 == 0 ? 1.0f : -1.0f;
    }
    for (int frame = 0; frame < FramesPerScan; ++frame) {
        runtime.Step(FrameTime);
    }

    TimeCountingAllocations(state, [&] { runtime.Step(FrameTime); });
}

BENCHMARK(Crowd)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
