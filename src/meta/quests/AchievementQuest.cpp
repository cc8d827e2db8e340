/*
 * Runs an achievement from its row and its record: the saved level picks the tier, the tier sets
 * the goals' target, and a claim moves both on.
 */
#include "meta/quests/AchievementQuest.h"

#include "data/Database.h"
#include "meta/quests/goals/BaseQuestGoal.h"
#include "meta/quests/machine/QuestStates.h"
#include "player/save/GameData.h"

void AchievementQuest::Init() {
    Quest::Init();
    m_Data = Database::S()->Achievement().GetData(Id());
    m_Save = GameData::S()->Achievement.GetQuest(Id());
    if (!DataQuest().Active || ReceiveReward()) {
        GetObject().SetActive(false);
        return;
    }
    ChangeGoal();
    ChangeState<QuestActiveState>();
}

const AchievementQuestData& AchievementQuest::GetCurrentQuest() const {
    return *Require(DataQuest().GetQuest(SaveQuest().Level), "tier");
}

bool AchievementQuest::Claimable() const {
    return SaveQuest().Tracker >= static_cast<float>(GetCurrentQuest().Goal) && !ReceiveReward();
}

void AchievementQuest::Claim() {
    if (!Claimable()) {
        return;
    }
    // Paid before the level rises, because the reward is looked up by that level.
    ReceiveRewards();
    ++SaveQuest().Level;
    // The count carries over: with tiers of 10 and 25, a claim at 12 goes on from 12 towards 25.
    // The goals get the new target before the active state is entered again.
    ChangeGoal();
    if (!ReceiveReward() && !IsCurrentState<QuestActiveState>()) {
        ChangeState<QuestActiveState>();
    }
}

void AchievementQuest::ChangeGoal() {
    const AchievementQuestData& tier = GetCurrentQuest();
    for (const auto& goal : Goals()) {
        goal->Prepare(*this, tier.Goal, tier.Param, SaveQuest().Tracker);
    }
}
