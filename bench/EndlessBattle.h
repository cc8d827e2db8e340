#pragma once

#include "battle/waves/Waves.h"
#include "engine/Runtime.h"
#include "engine/core/Ref.h"
#include "engine/platform/ScratchFolder.h"

#include <optional>
#include <string>
#include <vector>

class ActorSet;
class ChapterMode;
struct DamageAfterHitEventArgs;
struct Node;

namespace Engine::Log {
struct Message;
}

/// The wave of the shipped chapters that sends the most enemies, taking the largest alternative of each of its turns;
/// of two as large, the one with more kinds of enemy.
struct BusiestWave {
    static BusiestWave Find();

    int chapter = 0;
    int wave = 0;
    int enemies = 0;
    /// Its kinds, each as often as the wave sends it and spread out evenly.
    std::vector<EnemyKind> sequence;
};

/// The busiest wave's chapter as a player meets it, hero, map and screens included, but with every lane open, a tower
/// on every cell and a wave that never ends: that wave's enemies come again and again, in their proportions. The
/// towers are of every type and level that the tables have, and whoever falls is replaced.
class EndlessBattle final : public Engine::Tracked {
public:
    /// `units` living ones, half on each side.
    explicit EndlessBattle(int units);

    /// One frame without drawing.
    void Step();

    /// The fence is the first of the allies, and is no unit.
    int Allies() const;
    int Enemies() const;
    int Towers() const;
    int Blows() const { return m_Blows; }
    const BusiestWave& Wave() const { return m_Wave; }

    /// The first that was logged.
    const std::optional<std::string>& Error() const { return m_Error; }

private:
    void EnterBattle();
    void BuildTowers();
    void Thin() const;
    void Reinforce();
    const Node& CellFor(int sent, int column) const;

    void OnHit(const DamageAfterHitEventArgs&) { ++m_Blows; }
    void OnMessage(const Engine::Log::Message& message);

    int m_Units;
    int m_AlliesSent = 0;
    int m_EnemiesSent = 0;
    int m_Blows = 0;
    std::optional<std::string> m_Error;
    Engine::ScratchFolder m_DataFolder;
    Engine::Runtime m_Runtime{{.dataFolder = m_DataFolder.Path()}};
    BusiestWave m_Wave;
    /// What the towers are, and so what they send: each a type and a level.
    std::vector<std::pair<int, int>> m_Garrison;
    Engine::Ref<ChapterMode> m_Mode;
    ActorSet* m_Allies = nullptr;
    ActorSet* m_Enemies = nullptr;
};
