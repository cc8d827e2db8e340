#pragma once

#include "battle/shared/ActorVariable.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "ui/battle/hud/UIChapter_View.h"

struct ActorDieEventArgs;
struct StartSpawnTurnEventArgs;
struct StartSpawnWaveEventArgs;

// The displays of the battle's screen. Each wires itself to what it shows.

/// The chapter, and the wave that runs or ran last: 0 before the first.
class UIChapter_WaveHud final : public UIChapter_View {
public:
    static void Describe(Engine::Schema<UIChapter_WaveHud>& schema);

private:
    void OnStart() override;
    void OnMaxWaveChanged() { ShowWave(m_ChapterCurrentWave->Value()); }
    void OnStartSpawnWave(const StartSpawnWaveEventArgs& wave);
    void ShowWave(int number);

    Engine::Ref<Engine::Text> m_TmpWave;
    Engine::Variable<int>* m_ChapterCurrentWave = nullptr;
    Engine::Variable<int>* m_ChapterMaxWave = nullptr;
};

/// The enemies that are left of the wave. The spawner sets the shared count, and this counts it down.
class UIChapter_EnemyHud final : public UIChapter_View {
public:
    static void Describe(Engine::Schema<UIChapter_EnemyHud>& schema);

private:
    void OnStart() override;
    void OnStartSpawnTurn(const StartSpawnTurnEventArgs& turn);
    void OnActorDie(const ActorDieEventArgs& death);
    void ShowCount(int count) { m_TmpCountEnemy->SetFormat("x{0}", count); }

    Engine::Ref<Engine::Text> m_TmpCountEnemy;
    Engine::Variable<int>* m_TotalEnemyOfWaves = nullptr;
};

/// The fence's health. The fence must have started first.
class UIChapter_HpHud final : public UIChapter_View {
public:
    static void Describe(Engine::Schema<UIChapter_HpHud>& schema);

private:
    void OnStart() override;
    void OnHealthChanged(IHealth& health);

    Engine::Ref<Engine::Text> m_TmpHealth;
    Engine::Ref<Engine::Image> m_ImgBar;
    /// The bar's usual look, and its look at low health.
    const Engine::Sprite* m_SpriteBar0 = nullptr;
    const Engine::Sprite* m_SpriteBar1 = nullptr;
    ActorVariable* m_FenceReference = nullptr;
    Engine::Ref<Engine::ProgressBar> m_HealthBar;

    Engine::Ref<Actor> m_Fence;
};

/// The battle's level, from 1, and the experience towards the next.
class UIChapter_LevelHud final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIChapter_LevelHud>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowLevel() { m_TmpLevel->SetFormat("{0}", std::int64_t{m_ChapterLevel->Value()} + 1); }
    void ShowExp() { m_LevelBar->SetValue(static_cast<float>(m_ChapterExp->Value())); }

    Engine::Ref<Engine::Text> m_TmpLevel;
    Engine::Ref<Engine::ProgressBar> m_LevelBar;
    Engine::Variable<int>* m_ChapterLevel = nullptr;
    Engine::Variable<int>* m_ChapterExp = nullptr;
};

/// The wood in hand, without its fraction.
class UIChapter_WoodBar final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIChapter_WoodBar>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowWood() { m_TmpWood->SetFormat("{0}", Engine::Truncate(m_WoodAmount->Value())); }

    Engine::Ref<Engine::Text> m_TmpWood;
    Engine::Variable<float>* m_WoodAmount = nullptr;
};
