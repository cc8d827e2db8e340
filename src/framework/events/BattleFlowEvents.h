#pragma once

#include "framework/events/BaseEventArgs.h"

// The course of a battle, from its start through its waves to its result.

struct StartChapterEventArgs : Core::BaseEventArgs<StartChapterEventArgs> {
    int ChapterId = 0;
};

/// The player has pressed start.
struct StartWaveEventArgs : Core::BaseEventArgs<StartWaveEventArgs> {};

/// A wave starts while some lane has no tower.
struct StartWaveEmptyTowerEventArgs : Core::BaseEventArgs<StartWaveEmptyTowerEventArgs> {};

/// A wave begins. Delivered at once.
struct StartSpawnWaveEventArgs : Core::BaseEventArgs<StartSpawnWaveEventArgs> {
    int WaveId = -1;
    bool FinalWave = false;
};

struct StartSpawnTurnEventArgs : Core::BaseEventArgs<StartSpawnTurnEventArgs> {
    /// The wave comes first, unlike the fields.
    static std::shared_ptr<StartSpawnTurnEventArgs> Create(int waveId, int turnId) {
        return BaseEventArgs::Create(turnId, waveId);
    }

    int TurnId = -1;
    int WaveId = -1;
};

/// After a turn's last enemy was placed.
struct EndSpawnTurnEventArgs : Core::BaseEventArgs<EndSpawnTurnEventArgs> {
    /// The wave comes first, unlike the fields.
    static std::shared_ptr<EndSpawnTurnEventArgs> Create(int waveId, int turnId) {
        return BaseEventArgs::Create(turnId, waveId);
    }

    int TurnId = -1;
    int WaveId = -1;
};

/// A wave is cleared; the current wave rises right after this is fired.
struct EndSpawnWaveEventArgs : Core::BaseEventArgs<EndSpawnWaveEventArgs> {
    int WaveId = -1;
    bool FinalWave = false;
};

struct PrepareSpawnWaveEventArgs : Core::BaseEventArgs<PrepareSpawnWaveEventArgs> {
    int CurrentWave = -1;
    int MaxWave = -1;
};

/// What a wave has earned, a moment after its end. Not for the last wave.
struct GameClearWaveEventArgs : Core::BaseEventArgs<GameClearWaveEventArgs> {
    int WoodGain = 0;
    int ExpGain = 0;
};

/// Follows `GameClearWaveEventArgs`, for the quests.
struct CompleteWaveEventArgs : Core::BaseEventArgs<CompleteWaveEventArgs> {
    int ChapterId = 0;
    int WaveId = 0;
};

struct ChapterLevelUpEventArgs : Core::BaseEventArgs<ChapterLevelUpEventArgs> {};

/// Asks for the lanes that are due to be opened.
struct CheckUnlockChapterEventArgs : Core::BaseEventArgs<CheckUnlockChapterEventArgs> {
    /// False at the battle's start, true after a wave.
    bool isCheck = false;
};

struct GameWinEventArgs : Core::BaseEventArgs<GameWinEventArgs> {
    int ChapterId = 0;
    int WaveId = 0;
};

/// The fence has fallen, and there will be no revive.
struct GameLoseEventArgs : Core::BaseEventArgs<GameLoseEventArgs> {};

/// The battle is over, whatever the result: everything in it stops.
struct GameEndEventArgs : Core::BaseEventArgs<GameEndEventArgs> {};

/// The fence has fallen while the one revive is still unused.
struct ShowRevialEventArgs : Core::BaseEventArgs<ShowRevialEventArgs> {};

struct GamePauseEventArgs : Core::BaseEventArgs<GamePauseEventArgs> {};

/// The player asks to quit, and has yet to confirm it.
struct GameQuitEventArgs : Core::BaseEventArgs<GameQuitEventArgs> {};

/// The player asks to start over, and has yet to confirm it.
struct GameReplayEventArgs : Core::BaseEventArgs<GameReplayEventArgs> {};
