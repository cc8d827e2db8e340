#pragma once

#include "meta/quests/AchievementMgr.h"
#include "ui/menu/quests/QuestPanel.h"
#include "ui/menu/quests/UIMain_AchievementRow.h"

/// Every achievement, those with a tier to claim first and the finished ones last. It acts each time it is shown.
class UIMain_Achievement final : public QuestPanel<UIMain_AchievementRow, AchievementMgr> {
public:
    static void Describe(Engine::Schema<UIMain_Achievement>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnClaimQuestReward(UIMain_AchievementRow& row);

    Engine::Ref<AchievementMgr> m_QuestMgr;
};
