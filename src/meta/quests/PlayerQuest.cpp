/*
 * Binds a step of the quest line to its row and record, and passes changes of its counts on to
 * subscribers.
 */
#include "meta/quests/PlayerQuest.h"

#include "data/Database.h"
#include "player/save/GameData.h"

void PlayerQuest::Init() {
    SingleQuest::Init();
    Restore(Database::S()->PlayerQuest().GetData(Id()), GameData::S()->PlayerQuest.GetQuest(Id()));
}

void PlayerQuest::OnTrackerChanged(int trackerIndex, float value) {
    SingleQuest::OnTrackerChanged(trackerIndex, value);
    m_OnTrackerChangeValue(trackerIndex, value);
}
