/*
 * Builds the steps of the quest line at the start, then searches for the current one on each call,
 * so a claimed step gives way to the next by itself.
 */
#include "meta/quests/PlayerQuestMgr.h"

#include "data/Database.h"

void PlayerQuestMgr::Describe(Engine::Schema<PlayerQuestMgr>& schema) {
    schema.Extends<Component>();
    schema.Field("questSet", &PlayerQuestMgr::m_QuestSet);
}

void PlayerQuestMgr::OnStart() {
    m_ActiveQuests = m_QuestSet.Build(Database::S()->PlayerQuest(), GetObject());
    // The steps arrive by rising id, and a stable sort keeps that order among equal priorities.
    std::ranges::stable_sort(m_ActiveQuests, {}, &PlayerQuest::Priority);
}

PlayerQuest* PlayerQuestMgr::GetQuest() const {
    const auto open = std::ranges::find_if_not(m_ActiveQuests, &PlayerQuest::ReceiveReward);
    return open == m_ActiveQuests.end() ? nullptr : open->Get();
}
