#pragma once

#include "framework/types/ChestType.h"
#include "player/records/ISave.h"
#include "player/records/KeyedList.h"
#include "player/records/TimeStamp.h"

#include <vector>

struct ChestSave {
    /// From when on the chest is free. Stamps now if there is no time yet.
    Engine::DateTime GetLastFreeOpenTime() { return LastFreeOpenTime.Read(); }

    /// Makes the chest free that many seconds from now.
    void SetLastOpenTime(double seconds) { LastFreeOpenTime = TimeStamp::In(seconds); }

    ChestType Type = ChestType::Silver;

    /// Openings since the special content was last given.
    int curSpecial = 0;

    /// Despite its name, the time of the next free opening.
    TimeStamp LastFreeOpenTime;
};
BOOST_DESCRIBE_STRUCT(ChestSave, (), (Type, curSpecial, LastFreeOpenTime))

struct ChestsSave : ISave {
    /// Null for a type without a chest.
    ChestSave* GetChest(ChestType type) { return KeyedList::Find(chests, &ChestSave::Type, type); }

    void LoadDefault() {
        for (ChestSave& chest : chests) {
            chest = {.Type = chest.Type};
        }
    }

    std::vector<ChestSave> chests;
};
BOOST_DESCRIBE_STRUCT(ChestsSave, (), (chests))
