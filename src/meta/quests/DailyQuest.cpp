/*
 * Ties the shared logic of a single quest to the daily table and record, and announces
 * completions.
 */
#include "meta/quests/DailyQuest.h"

#include "data/Database.h"
#include "framework/core/GameCore.h"
#include "framework/events/EventMgr.h"
#include "framework/events/ProgressEvents.h"
#include "player/save/GameData.h"

void DailyQuest::Init() {
    SingleQuest::Init();
    Restore(Database::S()->DailyQuest().GetData(Id()), GameData::S()->DailyQuest.GetQuest(Id()));
}

void DailyQuest::OnComplete(int trackerIndex, float value) {
    // The record is marked first, so listeners find the goal complete.
    SingleQuest::OnComplete(trackerIndex, value);
    GameCore::Event().Fire(this, DailyQuestGoalCompleteEventArgs::Create(Id()));
}
