#include "meta/rewards/DailyRewardMgr.h"

#include "player/save/GameData.h"

#include <algorithm>

bool DailyRewardMgr::HasClaimableRewards() const {
    return std::ranges::any_of(GameData::S()->DailyReward.Days,
                               [](const DailyRewardDaySave& day) { return day.RewardReady && !day.RewardTaken; });
}
