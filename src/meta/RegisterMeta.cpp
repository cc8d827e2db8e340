/*
 * Registers the quest and badge classes through their own functions, and `DailyRewardMgr`
 * directly.
 */
#include "meta/RegisterMeta.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "meta/badges/RegisterBadges.h"
#include "meta/quests/RegisterQuests.h"
#include "meta/rewards/DailyRewardMgr.h"

void RegisterMetaClasses(Engine::ClassRegistry& registry) {
    RegisterBadgesClasses(registry);
    RegisterQuestsClasses(registry);
    registry.Add<DailyRewardMgr>();
}
