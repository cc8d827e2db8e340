#pragma once

#include "data/tables/QuestTables.h"
#include "meta/quests/Quest.h"
#include "player/records/quests/QuestSave.h"

/// What daily quests and player quests share: one target, one reward, and a record that keeps the machine's state.
class SingleQuest : public Quest {
public:
    /// An `Error` before `Init`.
    QuestSave& SaveQuest() const { return *Require(m_Save, "record"); }

    float Progress() const final;
    bool ReceiveReward() const final { return SaveQuest().ReceiveReward; }
    bool Claimable() const final { return SaveQuest().State == QuestStateEnum::Success && !ReceiveReward(); }
    void OnTrackerChanged(int trackerIndex, float value) override;
    void OnComplete(int trackerIndex, float value) override;

    /// Marks the reward as taken, grants it and shows it. Does nothing unless `Claimable`, so that an unfinished step
    /// cannot be paid.
    void ReceiveRewards();

protected:
    /// Takes the quest up where its record left it, or hides it if its row is not active. A null is an `Error`.
    void Restore(const QuestRecord* row, QuestSave* save);

    const QuestRecord& Row() const { return *Require(m_Data, "row"); }

private:
    QuestGoalSave& SavedGoal(int index) const { return *Require(SaveQuest().GetGoal(index), "goal in its record"); }

    void PrepareParts();
    void EnterSavedState();
    void RecordState(const QuestState& state);

    const QuestRecord* m_Data = nullptr;
    QuestSave* m_Save = nullptr;
};
