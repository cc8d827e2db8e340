#pragma once

#include "playtest/Driver.h"
#include "playtest/bot/Sight.h"
#include "playtest/bot/Watchdog.h"

namespace Playtest {

enum class BattleResult { Undecided, Victory, Defeat };

enum class BattleStyle {
    /// Builds, merges, casts and doubles the speed.
    Sensible,
    /// The same at the normal speed.
    Slow,
    /// Only answers pop-ups and presses start.
    Idle,
};

/// Plays one battle as a sensible player would. It reads the game only to decide, and acts only through the `Driver`.
class BattleBot {
public:
    explicit BattleBot(Driver& game, BattleStyle style = BattleStyle::Sensible) : m_Game(game), m_Style(style) {}

    /// Waits for the battle if it is still loading, and plays until its victory or defeat opens, or until `isEnough`
    /// holds. An `Error` that says where when there is no battle, or when it cannot go on.
    BattleResult Play(const std::function<bool()>& isEnough = [] { return false; });

    /// Counted from the chapter's start.
    int WavesCleared() const { return m_WavesCleared; }

    /// In frames: the longest time from a wave's start to the start button's return or the battle's end, without the
    /// pop-ups and whatever else stops the battle's time.
    std::int64_t LongestWave() const { return m_LongestWave; }

    /// The id of that wave.
    int LongestWaveId() const { return m_LongestWaveId; }

private:
    /// Does the most urgent thing, if there is any.
    void TakeTurn();

    void Fight(const Sight& sight);
    void Build(const Sight& sight);

    /// Adds the frames since the last turn to the wave that runs, or closes it.
    void TimeWave(bool isRunning, bool isPopup);

    Driver& m_Game;
    BattleStyle m_Style = BattleStyle::Sensible;
    Watchdog m_Watchdog;
    int m_WavesCleared = 0;
    std::int64_t m_LastTurn = 0;
    std::int64_t m_Wave = 0;
    std::int64_t m_LongestWave = 0;
    int m_WaveId = 0;
    int m_LongestWaveId = 0;

    /// For how long the start button has been within reach.
    int m_CalmTurns = 0;
};

} // namespace Playtest
