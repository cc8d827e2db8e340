/*
 * Fills a daily quest's row from its table row and its save. The bar follows the saved count while
 * the look follows the saved state, so a full bar alone does not bring up the claim button.
 */
#include "ui/menu/quests/UIMain_DailyQuestRow.h"

#include "engine/scene/schema/Schema.h"

void UIMain_DailyQuestRow::Describe(Engine::Schema<UIMain_DailyQuestRow>& schema) {
    schema.Extends<QuestRowParts>();
    schema.Operation("OnClick_Claim", &UIMain_DailyQuestRow::OnClick_Claim);
    schema.Operation("OnClick_Goto", &UIMain_DailyQuestRow::OnClick_Goto);
}

void UIMain_DailyQuestRow::SetupQuest() {
    const DailyQuest& quest = Quest();
    const DailyQuestData& row = quest.DataQuest();
    ShowReward(row.LootParams.empty() ? nullptr : &row.LootParams.front(), quest);
    ShowSentence(quest, row.Desc);

    const QuestSave& save = quest.SaveQuest();
    // A save without goals counts as no progress.
    const float tracker = save.Goals.empty() ? 0.0f : save.Goals.front().Tracker;
    // A goal of 0 gives an empty bar instead of a division by zero; a count of 3 towards 4 gives
    // 0.75.
    ShowProgress(row.Goal == 0 ? 0.0f : tracker / static_cast<float>(row.Goal), tracker, row.Goal);

    if (save.State != QuestStateEnum::Success) {
        SetupGoto();
    } else if (save.ReceiveReward) {
        SetupComplete();
    } else {
        SetupClaim();
    }
}
