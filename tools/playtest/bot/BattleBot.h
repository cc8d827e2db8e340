#pragma once

#include "playtest/Driver.h"
#include "playtest/bot/Sight.h"
#include "playtest/bot/Watchdog.h"

namespace Playtest {

enum class BattleResult { Undecided, Victory, Defeat };

/// Plays one battle as a sensible player would. It reads the game only to decide, and acts only through the `Driver`.
class BattleBot {
public:
    explicit BattleBot(Driver& game) : m_Game(game) {}

    /// Waits for the battle if it is still loading, and plays until its victory or defeat opens, or until `isEnough`
    /// holds. An `Error` that says where when there is no battle, or when it cannot go on.
    BattleResult Play(const std::function<bool()>& isEnough = [] { return false; });

    /// Counted from the chapter's start.
    int WavesCleared() const { return m_WavesCleared; }

private:
    /// Does the most urgent thing, if there is any.
    void TakeTurn();

    void Fight(const Sight& sight);
    void Build(const Sight& sight);

    Driver& m_Game;
    Watchdog m_Watchdog;
    int m_WavesCleared = 0;

    /// For how long the start button has been within reach.
    int m_CalmTurns = 0;
};

} // namespace Playtest
