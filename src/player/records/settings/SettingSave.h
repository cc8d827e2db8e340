#pragma once

#include "player/records/ISave.h"
#include "player/records/TimeStamp.h"

struct SettingSave : ISave {
    /// A game day is the 24 hours from its stamp on, not a day of the calendar.
    bool IsOpenNewDay() { return LastTimeOpenGame.IsEmpty() || LastTimeOpenGame.Elapsed().Days() > 0; }

    void SetTimeOpenGame() { LastTimeOpenGame = TimeStamp::Now(); }
    void SetTimeExitGame() { LastTimeExitGame = TimeStamp::Now(); }

    /// Both stamp now if there is no time yet.
    Engine::DateTime LastDateTimeOpenGame() { return LastTimeOpenGame.Read(); }
    Engine::DateTime LastDateTimeExitGame() { return LastTimeExitGame.Read(); }

    /// When the current game day began.
    TimeStamp LastTimeOpenGame;

    /// When the application last went to the background.
    TimeStamp LastTimeExitGame;
};
BOOST_DESCRIBE_STRUCT(SettingSave, (), (LastTimeOpenGame, LastTimeExitGame))
