/*
 * Fills an achievement's row from its current tier, and picks the look from the saved count and
 * level.
 */
#include "ui/menu/quests/UIMain_AchievementRow.h"

#include "engine/scene/schema/Schema.h"

void UIMain_AchievementRow::Describe(Engine::Schema<UIMain_AchievementRow>& schema) {
    schema.Extends<QuestRowParts>();
    schema.Operation("OnClick_Claim", &UIMain_AchievementRow::OnClick_Claim);
}

void UIMain_AchievementRow::SetupQuest() {
    const AchievementQuest& quest = Quest();
    const AchievementQuestData& tier = quest.GetCurrentQuest();
    ShowReward(tier.LootParams.empty() ? nullptr : &tier.LootParams.front(), quest);
    ShowSentence(quest, quest.DataQuest().Desc);

    const AchievementQuestSave& save = quest.SaveQuest();
    ShowProgress(quest.Progress(), save.Tracker, tier.Goal);

    // The count is tested first: 7 towards a goal of 10 shows "Go". At 10 the level decides, so
    // level 2 of 3 can be claimed and level 3 of 3 is finished.
    if (save.Tracker < static_cast<float>(tier.Goal)) {
        SetupGoto();
    } else if (save.Level < quest.TotalLevel()) {
        SetupClaim();
    } else {
        SetupComplete();
    }
}
