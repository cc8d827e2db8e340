/*
 * Shows the achievements while the panel is enabled and pays a tier when its row is claimed. The
 * rows outlast a hiding, so the claim handler that `OnEnable` adds to each row has to be removed
 * again in `OnDisable`.
 */
#include "ui/menu/quests/UIMain_Achievement.h"

#include "engine/scene/schema/Schema.h"
#include "framework/hosts/BaseScene.h"

void UIMain_Achievement::Describe(Engine::Schema<UIMain_Achievement>& schema) {
    schema.Extends<QuestPanel>();
}

void UIMain_Achievement::OnEnable() {
    m_QuestMgr = BaseScene::S()->AchievementMgr();
    if (m_QuestMgr) {
        BuildRows(*m_QuestMgr, [this](UIMain_AchievementRow& row) {
            row.OnClaimReward().Add({this, &UIMain_Achievement::OnClaimQuestReward});
        });
    }
}

void UIMain_Achievement::OnDisable() {
    HideRows([this](UIMain_AchievementRow& row) {
        row.OnClaimReward().Remove({this, &UIMain_Achievement::OnClaimQuestReward});
    });
}

void UIMain_Achievement::OnClaimQuestReward(UIMain_AchievementRow& row) {
    // Pays the tier, rises to the next and counts on towards it.
    row.Quest().Claim();
    // A row does not follow its quest by itself, and without this call it would go on showing the
    // tier just claimed.
    row.SetupQuest();
    Resort(*m_QuestMgr);
}
