/*
 * Holds the saved state of the player's quests in a list that is searched by quest id.
 */
#pragma once

#include "player/records/ISave.h"
#include "player/records/KeyedList.h"
#include "player/records/quests/QuestSave.h"

struct PlayerQuestSave : ISave {
    /// Null for an unknown quest.
    QuestSave* GetQuest(int questId) { return KeyedList::Find(Quests, &QuestSave::Id, questId); }

    // `GetQuest` points into this vector, so growing it can leave such pointers dangling.
    std::vector<QuestSave> Quests;
};
BOOST_DESCRIBE_STRUCT(PlayerQuestSave, (), (Quests))
