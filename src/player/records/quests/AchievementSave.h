#pragma once

#include "player/records/ISave.h"
#include "player/records/KeyedList.h"

#include <vector>

struct AchievementQuestSave {
    int Id = 0;

    /// The current tier, from 0. At the number of tiers the achievement is finished.
    int Level = 0;

    /// Counts on across the tiers.
    float Tracker = 0.0f;
};
BOOST_DESCRIBE_STRUCT(AchievementQuestSave, (), (Id, Level, Tracker))

struct AchievementSave : ISave {
    /// Null for an unknown achievement.
    AchievementQuestSave* GetQuest(int id) { return KeyedList::Find(Achievements, &AchievementQuestSave::Id, id); }

    std::vector<AchievementQuestSave> Achievements;
};
BOOST_DESCRIBE_STRUCT(AchievementSave, (), (Achievements))
