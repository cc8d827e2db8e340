/*
 * Adds up the bosses and elites of the queued turns and counts them down as deaths are reported.
 */
#include "battle/waves/WaveThreats.h"

#include "framework/tags/Tagger.h"

void WaveThreats::Expect(const std::deque<SpawnEnemyData>& turns) {
    for (const SpawnEnemyData& turn : turns) {
        const EnemyKind kind = EnemyKind::Parse(turn.EnemyId);
        if (kind.IsBoss()) {
            // The id is set only while no boss has been counted, so later boss turns leave it
            // alone.
            id = countBoss == 0 ? turn.EnemyId : id;
            countBoss += turn.Amount;
        } else if (kind.IsElite()) {
            countElite += turn.Amount;
        }
    }
}

bool WaveThreats::NoteDeath(const Core::Tagger& tags) {
    if (!tags.HasTag("Enemy")) {
        return false;
    }
    if (tags.HasTag("Elite")) {
        --countElite;
    }
    // Only a boss reaches the decrement.
    return tags.HasTag("Boss") && --countBoss == 0;
}
