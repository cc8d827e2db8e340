#pragma once

#include "meta/quests/DailyQuest.h"
#include "meta/quests/QuestBoard.h"

/// The scene's daily quests, which are the same every day: those among its children whose rows are active.
class DailyQuestMgr final : public QuestBoard<DailyQuest> {
    void OnStart() override;
};
