/*
 * Answers each condition from the scene's matching quest manager, testing for null first since a
 * scene may have none.
 */
#include "meta/badges/QuestConditions.h"

#include "framework/hosts/BaseScene.h"
#include "meta/quests/AchievementMgr.h"
#include "meta/quests/DailyQuestMgr.h"

bool HasClaimableDailyQuest::Validate(BaseScene& scene) const {
    return scene.DailyQuestMgr() && scene.DailyQuestMgr()->HasClaimableQuest();
}

bool HasClaimableAchievement::Validate(BaseScene& scene) const {
    return scene.AchievementMgr() && scene.AchievementMgr()->HasClaimableQuest();
}
