#pragma once

#include "data/tables/RecordMap.h"
#include "framework/types/LootParams.h"

#include <string>
#include <vector>

/// What daily quests and player quests have in common.
struct QuestRecord {
    int Id = 0;
    /// The name of the template that runs a player quest.
    std::string Type;
    /// A term.
    std::string Desc;
    bool Active = false;
    /// The count to reach.
    int Goal = 0;
    /// Handed to the quest's goals as it is written.
    std::string Param;
    std::vector<::LootParams> LootParams;
};

struct DailyQuestData : QuestRecord {};

struct PlayerQuestData : QuestRecord {
    /// The place in the quest line; the lowest comes first.
    int Priority = 0;
};

/// One tier of an achievement.
struct AchievementQuestData {
    /// The tier's number, from 0.
    int Id = 0;
    int Goal = 0;
    std::string Param;
    std::vector<::LootParams> LootParams;
};

/// `Type`, `Desc` and `Active` are those of its first row, and mean what they do for a player quest.
struct AchievementData {
    /// The tier of that number, else the last, which a finished achievement goes on showing. Null without tiers.
    const AchievementQuestData* GetQuest(int level) const;

    int Id = 0;
    std::string Type;
    std::string Desc;
    bool Active = false;
    std::vector<AchievementQuestData> Quests;
};

class DailyQuestTable {
public:
    DailyQuestTable();

    /// Null when there is none.
    const DailyQuestData* GetData(int id) const { return dailyQuestTable.Find(id); }
    int Count() const { return dailyQuestTable.Count(); }

    RecordMap<int, DailyQuestData> dailyQuestTable{"daily quest"};
};

class PlayerQuestTable {
public:
    PlayerQuestTable();

    /// Null when there is none.
    const PlayerQuestData* GetData(int id) const { return playerQuestTable.Find(id); }
    int Count() const { return playerQuestTable.Count(); }

    RecordMap<int, PlayerQuestData> playerQuestTable{"player quest"};
};

/// Counts achievements, not their rows.
class AchievementTable {
public:
    AchievementTable();

    /// Null when there is none.
    const AchievementData* GetData(int id) const { return achievementTable.Find(id); }
    int Count() const { return achievementTable.Count(); }

    RecordMap<int, AchievementData> achievementTable{"achievement"};
};
