#pragma once

#include "data/entities/TableEntity.h"

// Quests and rewards. The records in data/tables/ say what the columns mean.

#define QUEST_COLUMNS                                                                                                  \
    (int, Id), (std::string, Type), (std::string, Desc), (bool, Active), (int, Goal), (std::string, Param),            \
        (Texts, LootParams)

/// Rows with the same `Id` are the tiers of one achievement, and must stand together.
class DB_Achievement final : public TableEntity<DB_Achievement> {
    DB_COLUMNS(QUEST_COLUMNS)
};

class DB_DailyQuest final : public TableEntity<DB_DailyQuest> {
    DB_COLUMNS(QUEST_COLUMNS)
};

#undef QUEST_COLUMNS

class DB_PlayerQuest final : public TableEntity<DB_PlayerQuest> {
    DB_COLUMNS((int, Id), (std::string, Type), (std::string, Desc), (int, Priority), (bool, Active), (int, Goal),
               (std::string, Param), (Texts, LootParams))
};

class DB_DailyReward final : public TableEntity<DB_DailyReward> {
    DB_COLUMNS((int, Id), (Texts, LootParams))
};

class DB_OfflineReward final : public TableEntity<DB_OfflineReward> {
    DB_COLUMNS((int, Id), (Texts, LootParams))
};

class DB_RewardEndGame final : public TableEntity<DB_RewardEndGame> {
    DB_COLUMNS((int, ChapterID), (Texts, Currency), (Texts, UnitCard))
};
