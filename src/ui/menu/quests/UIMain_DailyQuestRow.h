#pragma once

#include "meta/quests/DailyQuest.h"
#include "ui/menu/quests/QuestRow.h"

/// One daily quest: "Go" while it runs, the claim once it is done, and a check once it is claimed.
class UIMain_DailyQuestRow final : public QuestRow<UIMain_DailyQuestRow, DailyQuest> {
public:
    static void Describe(Engine::Schema<UIMain_DailyQuestRow>& schema);

    /// Only the first reward is shown; the claim pays them all.
    void SetupQuest() override;

    void OnClick_Goto() { RaiseGoto(); }
};
