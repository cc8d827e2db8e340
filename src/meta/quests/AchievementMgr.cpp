/*
 * Builds the achievement quests from their table when the manager starts, as children of its own
 * object.
 */
#include "meta/quests/AchievementMgr.h"

#include "data/Database.h"

void AchievementMgr::Describe(Engine::Schema<AchievementMgr>& schema) {
    schema.Extends<Component>();
    schema.Field("questSet", &AchievementMgr::m_QuestSet);
}

void AchievementMgr::OnStart() {
    m_ActiveQuests = m_QuestSet.Build(Database::S()->Achievement(), GetObject());
}
