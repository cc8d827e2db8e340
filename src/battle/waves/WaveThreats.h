#pragma once

#include "battle/waves/Waves.h"

#include <deque>

namespace Core {
class Tagger;
} // namespace Core

/// Counts the bosses and elites that the running wave has yet to lose.
class WaveThreats {
public:
    void Expect(const std::deque<SpawnEnemyData>& turns);

    /// Takes the tags of any unit that dies. True when that was the last boss.
    bool NoteDeath(const Core::Tagger& tags);

    bool HasBoss() const { return countBoss > 0; }
    bool HasElite() const { return countElite > 0; }

    /// The enemy id of the wave's first boss.
    const std::string& BossId() const { return id; }

private:
    int countBoss = 0;
    int countElite = 0;
    std::string id;
};
