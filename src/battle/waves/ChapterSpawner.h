#pragma once

#include "battle/waves/BaseSpawner.h"
#include "battle/waves/Waves.h"
#include "engine/scene/Variable.h"

#include <deque>

class SOStorageActiveAllies;
class SOStorageActiveEnemies;
struct ActorDieEventArgs;
struct GameEndEventArgs;

/// Runs a chapter's waves. Each waits for the player's start and for its banner, runs all its spawn turns side by
/// side, and ends when the field is clear.
class ChapterSpawner final : public BaseSpawner {
public:
    static void Describe(Engine::Schema<ChapterSpawner>& schema);

    /// Loads the waves and begins to wait for the first. The saved towers come back half a second later.
    void Init(::ChapterMode& mode) override;

    /// The player has asked for the next wave.
    void StartSpawn() override { m_IsWaveStarting = true; }

    /// From that request until the wave has ended.
    bool IsWaveStarting() const { return m_IsWaveStarting; }

    /// No enemy is alive and no turn is queued. It also holds between two enemies of a running turn.
    bool IsWaveClear() const;

    /// The last wave is over. Never true once the waves were cancelled or have failed.
    bool IsStageClear() const { return m_IsCompletedSpawning && IsWaveClear(); }

    /// The wave's turns, while `StartSpawnWaveEventArgs` is being delivered.
    const std::deque<SpawnEnemyData>& EnemyQueue() const { return m_EnemyQueue; }

    /// By the chapter's own rows, also where a scripted wave took their place.
    WaveReward RewardOf(int waveId) const { return Waves::RewardOf(m_Waves, waveId); }

private:
    void OnDestroy() override;

    void OnActorDieHandler(const ActorDieEventArgs& args);
    void OnGameEndHandler(const GameEndEventArgs&);

    Engine::Routine RunWaves();
    Engine::Routine RunWave();
    Engine::Routine RunTurn(SpawnEnemyData turn, int turnId);
    Engine::Routine CountDownToSecondTutorial();
    Engine::Routine RestoreTowers();

    void QueueWave();
    void QueueTurns(std::span<const SpawnWaveData> rows);
    std::vector<Engine::Routine> TakeTurns();

    /// No lane comes up twice before every open one has. `used` is the turn's memory.
    int DrawLane(std::vector<int>& used) const;
    void SpawnEnemy(EnemyKind kind, int lane);

    Engine::Variable<Engine::Vec2>* m_SpawnPositionOffset = nullptr;
    SOStorageActiveEnemies* m_ActiveEnemies = nullptr;
    SOStorageActiveAllies* m_ActiveAllies = nullptr;
    Engine::Variable<int>* m_TotalEnemyOfWaves = nullptr;
    Engine::Variable<int>* m_CurrentWave = nullptr;
    Engine::Variable<int>* m_ChapterMaxWave = nullptr;
    Engine::Variable<bool>* m_StartWaveComplete = nullptr;
    Engine::Variable<std::vector<int>>* m_ChapterUnlockWave = nullptr;

    std::vector<SpawnWaveData> m_Waves;
    std::map<int, std::vector<SpawnWaveData>> m_ChapterX;
    std::deque<SpawnEnemyData> m_EnemyQueue;
    bool m_IsCompletedSpawning = false;
    bool m_IsWaveStarting = false;

    /// The waves and their turns last until this is cancelled.
    Engine::Scope m_Cts;
};
