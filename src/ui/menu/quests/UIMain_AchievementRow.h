#pragma once

#include "meta/quests/AchievementQuest.h"
#include "ui/menu/quests/QuestRow.h"

/// One achievement at its current tier: in progress, claimable, or finished with every tier claimed.
class UIMain_AchievementRow final : public QuestRow<UIMain_AchievementRow, AchievementQuest> {
public:
    static void Describe(Engine::Schema<UIMain_AchievementRow>& schema);

    void SetupQuest() override;
};
