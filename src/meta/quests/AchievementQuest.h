#pragma once

#include "data/tables/QuestTables.h"
#include "meta/quests/Quest.h"
#include "player/records/quests/AchievementSave.h"

/// One count that runs through the whole game, with a reward at each tier. The record alone says what can be claimed;
/// the machine only decides whether the goals listen. A tier that is reached silences them until it is claimed or the
/// scene ends.
class AchievementQuest final : public Quest {
public:
    /// Hides an achievement that is finished or not active.
    void Init() override;

    /// Each is an `Error` before `Init`.
    AchievementQuestSave& SaveQuest() const { return *Require(m_Save, "record"); }
    const AchievementData& DataQuest() const { return *Require(m_Data, "row"); }

    /// The tier to claim next, or the last once all are claimed.
    const AchievementQuestData& GetCurrentQuest() const;
    int TotalLevel() const { return static_cast<int>(DataQuest().Quests.size()); }

    float Progress() const override { return ProgressOf(SaveQuest().Tracker, GetCurrentQuest().Goal); }
    bool ReceiveReward() const override { return SaveQuest().Level >= TotalLevel(); }
    bool Claimable() const override;
    void OnTrackerChanged(int /*trackerIndex*/, float value) override { SaveQuest().Tracker = value; }
    void OnComplete(int /*trackerIndex*/, float value) override { SaveQuest().Tracker = value; }

    /// The whole claim: pays the current tier, rises by one and counts on. Does nothing unless `Claimable`.
    void Claim();

private:
    /// Aims the goals at the current tier.
    void ChangeGoal();
    void ReceiveRewards() const { Pay(GetCurrentQuest().LootParams); }

    const AchievementData* m_Data = nullptr;
    AchievementQuestSave* m_Save = nullptr;
};
