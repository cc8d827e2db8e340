#include "Allocations.h"
#include "app/GameSetup.h"
#include "battle/ChapterMode.h"
#include "battle/grid/Grid2D.h"
#include "battle/shared/ActorSets.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/towers/Tower.h"
#include "battle/units/factory/ActorFactory.h"
#include "engine/Runtime.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/ScratchFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoreFile.h"
#include "player/save/SaveMgr.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int FramesPerSecond = 60;

/// Long enough for the fronts to form and for the pools to stop growing.
constexpr int WarmUpSeconds = 40;
constexpr int MeasuredSeconds = 60;

/// The four kinds of soldier, and the three of enemy, that the first chapter is fought with.
constexpr int AllyTypes = 4;
constexpr int EnemyTypes = 3;

constexpr int LastAllyColumn = 3;
constexpr int LastEnemyColumn = 7;

template <class Asset>
Asset& Shared(std::string_view name) {
    return Engine::Assets::Get().Load<Asset>(name);
}

/// The first chapter as a player meets it, hero and screens included, but with every lane open, a tower on every cell
/// and a wave that never ends. Whoever falls is replaced.
class EndlessBattle final : public Engine::Tracked {
public:
    explicit EndlessBattle(int units) : m_Units(units) {
        Engine::Log::OnMessage().Add({this, &EndlessBattle::OnMessage});
        EnterBattle();
        BuildTowers();
        GameCore::Event().Fire(this, StartWaveEventArgs::Create());
        Shared<Engine::Variable<bool>>("StartWaveComplete").SetValue(true);
        for (int frame = 0; frame < WarmUpSeconds * FramesPerSecond; ++frame) {
            Step();
        }
        GameCore::Event().Subscribe(this, &EndlessBattle::OnHit);
    }

    void Step() {
        Thin();
        Reinforce();
        m_Runtime.Step(FrameTime);
    }

    /// The fence is the first of the allies, and is no unit.
    int Allies() const { return m_Allies->Count() - 1; }
    int Enemies() const { return m_Enemies->Count(); }
    int Towers() const { return m_Mode->TowerStorage->Count(); }
    int Blows() const { return m_Blows; }

    /// The first that was logged.
    const std::optional<std::string>& Error() const { return m_Error; }

private:
    void EnterBattle() {
        SetUpGame();
        Engine::StoreFile::Get().Write(Engine::Shelf::Plain, Core::SaveMgr::SaveFileName,
                                       std::string(R"({"Tutorial": {"lstComplete": [1, 2]}})"));
        for (const std::string_view scene : {FirstScene, std::string_view(Constant::SCENE_GAME)}) {
            StartAtScene(scene);
            for (int frame = 0; frame < FramesPerSecond; ++frame) {
                m_Runtime.Step(FrameTime);
            }
        }
        m_Mode = dynamic_cast<ChapterMode&>(*BaseScene::S());
        m_Allies = &Shared<SOStorageActiveAllies>("ActiveAllies");
        m_Enemies = &Shared<SOStorageActiveEnemies>("ActiveEnemies");
        // The battle cannot be lost.
        m_Mode->FenceReference->Value()->Health().SetMinHealth(1.0f);
    }

    void BuildTowers() const {
        Shared<Engine::Variable<std::vector<int>>>("ChapterUnlockWave").SetValue({0, 1, 2, 3, 4});
        Grid2D& grid = m_Mode->Grid2D();
        grid.CheckUnlock();
        for (int built = 0; GridNodeBase* cell = grid.GetAllyAvailableNode(); ++built) {
            cell->SetTower(&m_Mode->ActorFactory().CreateTowerById(*cell, built % AllyTypes, 0).GetObject());
        }
    }

    /// The towers go on sending soldiers, so the oldest make room for them.
    void Thin() const {
        for (int index = 1; index <= Allies() - m_Units / 2; ++index) {
            if (const Actor& veteran = *m_Allies->Actors()[index]; !veteran.IsDead()) {
                veteran.Health().Kill();
            }
        }
    }

    /// Fills each side up to half of the units.
    void Reinforce() {
        ActorFactory& factory = m_Mode->ActorFactory();
        for (; Allies() < m_Units / 2; ++m_AlliesSent) {
            const Node& cell = CellFor(m_AlliesSent, LastAllyColumn);
            Actor& ally = factory.CreateAllyUnit(m_AlliesSent % AllyTypes, 0, StartOf(cell));
            Enlist(ally, ActorType::Ally, cell, *m_Allies);
        }
        for (; Enemies() < m_Units / 2; ++m_EnemiesSent) {
            const Node& cell = CellFor(m_EnemiesSent, LastEnemyColumn);
            Actor& enemy = factory.CreateEnemyUnit(m_EnemiesSent % EnemyTypes, 0, StartOf(cell));
            Enlist(enemy, ActorType::Enemy, cell, *m_Enemies);
            GameCore::Event().Fire(this, ActorBornEventArgs::Create(enemy));
        }
    }

    const Node& CellFor(int sent, int column) const {
        return m_Mode->Grid2D().GetNode(column, sent % Grid2D::LaneCount)->Data();
    }

    static Engine::Vec2 StartOf(const Node& cell) {
        return cell.Position() + Shared<Engine::Variable<Engine::Vec2>>("SpawnPositionOffset").Value();
    }

    static void Enlist(Actor& unit, ActorType side, const Node& cell, ActorSet& set) {
        unit.Init(side, UnitInitArgs{cell.Id, cell.X, cell.Y});
        set.Add(unit);
    }

    void OnHit(const DamageAfterHitEventArgs&) { ++m_Blows; }

    void OnMessage(const Engine::Log::Message& message) {
        if (message.IsError() && !m_Error) {
            m_Error = message.text;
        }
    }

    int m_Units;
    int m_AlliesSent = 0;
    int m_EnemiesSent = 0;
    int m_Blows = 0;
    std::optional<std::string> m_Error;
    Engine::ScratchFolder m_DataFolder;
    Engine::Runtime m_Runtime{{.dataFolder = m_DataFolder.Path()}};
    Engine::Ref<ChapterMode> m_Mode;
    ActorSet* m_Allies = nullptr;
    ActorSet* m_Enemies = nullptr;
};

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
