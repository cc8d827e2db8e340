#include "Allocations.h"
#include "app/GameSetup.h"
#include "engine/Runtime.h"
#include "engine/platform/ScratchFolder.h"
#include "framework/core/GameCore.h"
#include "framework/stats/Stat.h"
#include "framework/tasks/TaskRunner.h"
#include "framework/timers/TimeMgr.h"

#include <benchmark/benchmark.h>

using Engine::Object;

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int StepsEach = 3;
constexpr int WarmUpFrames = 60;

class LogicHost final : public GameCore {
    void OnModeStart() override {}
    void OnModeUpdate() override {}
    void OnModeFixedUpdate() override {}
    void OnModeDestroy() override {}
};

class ShortStep final : public Core::Task {
    void Run() override { SetCompleted(true); }
};

/// Keeps a skill running, and every frame starts a timer that puts a modifier on a stat or takes it off.
class BusyUnit final : public Engine::Component {
    void OnCreate() override {
        m_Skill = GetComponent<Core::TaskRunner>();
        m_Damage.AddListener([](float value) { benchmark::DoNotOptimize(value); });
    }

    void OnFrame() override {
        m_Skill->RunTask();
        GameCore::Timer().RunOnScale({this, &BusyUnit::ToggleBuff}, 0.0f);
    }

    void ToggleBuff(int) {
        if (!m_Damage.RemoveModifier(*m_Buff)) {
            m_Damage.AddModifier(m_Buff);
        }
    }

    Engine::Ref<Core::TaskRunner> m_Skill;
    Core::Stat m_Damage{10.0f};
    std::shared_ptr<Core::StatModifier> m_Buff =
        std::make_shared<Core::StatModifier>(0.5f, Core::StatModType::PercentAdd);
};

/// One frame of the tasks, timers and stats of this many units.
void UnitLogic(benchmark::State& state) {
    // The host's sound reads its settings from the player's store.
    const Engine::ScratchFolder dataFolder;
    Engine::Runtime runtime({.dataFolder = dataFolder.Path()});
    SetUpGame();
    Object::Create("Host").AddComponent<LogicHost>();
    for (int index = 0; index < state.range(0); ++index) {
        Object& unit = Object::Create("Unit");
        for (int step = 0; step < StepsEach; ++step) {
            Object::Create("Step", &unit).AddComponent<ShortStep>();
        }
        unit.AddComponent<Core::TaskRunner>();
        unit.AddComponent<BusyUnit>();
    }
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        runtime.Step(FrameTime);
    }

    TimeCountingAllocations(state, [&] { runtime.Step(FrameTime); });
}

BENCHMARK(UnitLogic)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
