#include "meta/RegisterMeta.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "meta/badges/RegisterBadges.h"
#include "meta/quests/AchievementMgr.h"
#include "meta/quests/DailyQuestMgr.h"
#include "meta/quests/PlayerQuestMgr.h"
#include "meta/rewards/DailyRewardMgr.h"

void RegisterMetaClasses(Engine::ClassRegistry& registry) {
    RegisterBadgesClasses(registry);
    registry.Add<PlayerQuestMgr, DailyQuestMgr, AchievementMgr, DailyRewardMgr>();
}
