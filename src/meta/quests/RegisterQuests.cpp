/*
 * Adds the concrete quest classes to a registry, grouped as managers with their quests, states,
 * other parts, goals and descriptions. The loaders and quest sets are not among them, since they
 * are plain values inside a manager's own schema.
 */
#include "meta/quests/RegisterQuests.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "meta/quests/AchievementMgr.h"
#include "meta/quests/DailyQuestMgr.h"
#include "meta/quests/PlayerQuestMgr.h"
#include "meta/quests/QuestDescriptions.h"
#include "meta/quests/goals/BattleGoals.h"
#include "meta/quests/goals/MenuGoals.h"
#include "meta/quests/machine/QuestRequirement.h"
#include "meta/quests/machine/QuestStates.h"

void RegisterQuestsClasses(Engine::ClassRegistry& registry) {
    // Quest and SingleQuest are left out because they are only the shared bases of these quests.
    registry.Add<DailyQuestMgr, PlayerQuestMgr, AchievementMgr, DailyQuest, PlayerQuest, AchievementQuest>();
    // SingleQuest maps these same four states to saved values. A further state needs an entry
    // there too, or it is recorded as Fail.
    registry.Add<QuestInactiveState, QuestActiveState, QuestSuccessState, QuestFailState>();
    registry.Add<QuestRequirement, QuestLink>();

    registry.Add<PlayBattleGoal, ChapterVictoryGoal, ChapterLoseGoal, ChapterCompleteGoal, MergeTowerGoal>();
    registry.Add<DailyLoginGoal, ClaimOfflineRewardGoal, DailyQuestCompleteGoal, WatchAdsGoal, WatchStaminaAdsGoal>();
    registry.Add<ConsumeCurrencyGoal, OpenChestGoal, CollectUnitGoal, UpgradeUnitGoal, UpgradeUnitToLevelGoal>();

    // Each family has its own three forms, because a description looks for its own class of quest
    // on the object.
    registry.Add<DailyQuestDescOnlyGoal, DailyQuestDescExtraGoal, DailyQuestDescWithoutGoal>();
    registry.Add<PlayerQuestDescOnlyGoal, PlayerQuestDescExtraGoal, PlayerQuestDescWithoutGoal>();
    registry.Add<AchievementDescOnlyGoal, AchievementDescExtraGoal, AchievementDescWithoutGoal>();
}
