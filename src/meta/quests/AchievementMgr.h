#pragma once

#include "meta/quests/AchievementQuest.h"
#include "meta/quests/QuestBoard.h"
#include "meta/quests/QuestSet.h"

/// The scene's achievements. A finished one stays in the list.
class AchievementMgr final : public QuestBoard<AchievementQuest> {
public:
    static void Describe(Engine::Schema<AchievementMgr>& schema);

    const QuestSet<AchievementQuest>& Set() const { return m_QuestSet; }

private:
    void OnStart() override;

    QuestSet<AchievementQuest> m_QuestSet;
};
