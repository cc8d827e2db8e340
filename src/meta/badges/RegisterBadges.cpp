/*
 * Adds the badge and its conditions to the registry; a new condition class has to be added here
 * before content can name it.
 */
#include "meta/badges/RegisterBadges.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "meta/badges/NotifiableMono.h"
#include "meta/badges/QuestConditions.h"
#include "meta/badges/RewardConditions.h"
#include "meta/badges/UpgradeConditions.h"

void RegisterBadgesClasses(Engine::ClassRegistry& registry) {
    registry.Add<NotifiableMono, HasCardUpgrade, HasTroopUpgrade>();
    registry.Add<HasAdsReward, HasClaimableShopFreeChest, HasClaimableOffer, HasClaimableDailyReward>();
    registry.Add<HasClaimableDailyQuest, HasClaimableAchievement>();
}
