/*
 * Starts the daily quests already placed under its object and lists the usable ones.
 */
#include "meta/quests/DailyQuestMgr.h"

void DailyQuestMgr::OnStart() {
    for (DailyQuest* quest : GetObject().GetComponentsInChildren<DailyQuest>()) {
        // A quest with an inactive row starts without error but hides itself.
        if (quest->TryInit() && quest->GetObject().IsActive()) {
            m_ActiveQuests.emplace_back(quest);
        }
    }
}
