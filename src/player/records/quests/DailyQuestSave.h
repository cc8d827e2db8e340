#pragma once

#include "engine/time/DateTime.h"
#include "player/records/ISave.h"
#include "player/records/TimeStamp.h"
#include "player/records/quests/QuestSave.h"

/// Only a load resets the quests, so a midnight that passes during play takes effect at the next start.
struct DailyQuestSave : ISave {
    /// Null for an unknown quest.
    QuestSave* GetQuest(int questId);

    /// The next reset. Sets it first if there is none yet.
    Engine::DateTime LastResetDateTime();

    /// To the coming midnight, UTC.
    void SetResetTime();

    bool IsResetDue() const;

    /// Starts every quest afresh and sets the next reset.
    void Reset();

    std::vector<QuestSave> Quests;

    /// Despite its name, the time of the next reset.
    TimeStamp LastResetTime;
};
BOOST_DESCRIBE_STRUCT(DailyQuestSave, (), (Quests, LastResetTime))
