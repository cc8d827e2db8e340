#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// An enemy as the wave tables name it.
struct EnemyKind {
    /// Reads "type,level". Any other text is an `Error`.
    static EnemyKind Parse(std::string_view enemyId);

    bool IsBoss() const { return type == 100; }
    bool IsElite() const { return !IsBoss() && (level == 5 || level == 6); }

    int type = 0;
    int level = 0;
};

/// One spawn turn: so many enemies of one kind, one after the other.
struct SpawnEnemyData {
    std::string EnemyId;
    int Amount = 0;
    /// Seconds after each enemy.
    float Interval = 0.0f;
    /// Seconds before the first.
    float NextDelay = 0.0f;
};

/// A row of a wave table. Position k of its four lists is its k-th alternative.
struct SpawnWaveData {
    /// One of the alternatives, at random. An `Error` when a list does not reach that far.
    SpawnEnemyData DrawTurn() const;

    int WaveId = 0;
    std::vector<std::string> EnemyId;
    std::vector<int> Amount;
    std::vector<float> SpawnInterval;
    std::vector<float> NextDelay;
    int ExpGain = 0;
    /// In towers.
    int WoodGain = 0;
    /// Where the row is written, for errors.
    std::string place;
};

/// What clearing a wave earns.
struct WaveReward {
    int exp = 0;
    /// The wood is the price of this many towers.
    int towers = 0;
};

namespace Waves {

/// The rows of "Chapter<id>", in table order. An `Error` when there is no such table or it is empty.
std::vector<SpawnWaveData> LoadChapter(int chapterId);

/// The rows of "ChapterX", by chapter.
std::map<int, std::vector<SpawnWaveData>> LoadScripted();

/// Rows do not add up: the wave's last one gives the experience, and its last that pays any wood gives the wood.
WaveReward RewardOf(std::span<const SpawnWaveData> rows, int waveId);

} // namespace Waves
