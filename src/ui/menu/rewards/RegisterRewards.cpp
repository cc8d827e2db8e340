/*
 * Adds the daily reward calendar, its day cells, the pop-up for its multiplied claim and the
 * offline reward to the registry handed in.
 */
#include "ui/menu/rewards/RegisterRewards.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "ui/menu/rewards/UIMain_DailyReward.h"
#include "ui/menu/rewards/UIMain_DailyRewardDay.h"
#include "ui/menu/rewards/UIMain_DailyRewardX2.h"
#include "ui/menu/rewards/UIMain_OfflineReward.h"

void RegisterRewardsClasses(Engine::ClassRegistry& registry) {
    registry.Add<UIMain_DailyReward, UIMain_DailyRewardDay, UIMain_DailyRewardX2, UIMain_OfflineReward>();
}
