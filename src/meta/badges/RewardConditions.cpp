/*
 * Answers whether a reward is waiting by asking the part of the game that owns it anew on each
 * call, so no result is kept here.
 */
#include "meta/badges/RewardConditions.h"

#include "engine/time/TrustedClock.h"
#include "framework/hosts/BaseScene.h"
#include "meta/rewards/DailyRewardMgr.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"

#include <algorithm>

bool HasAdsReward::Validate(BaseScene&) const {
    return App::Ad()->IsRewardedAdReady();
}

bool HasClaimableShopFreeChest::Validate(BaseScene& scene) const {
    // The search stops at the first chest that is due, and a save without chests gives false.
    return std::ranges::any_of(scene.GameData().Chests.chests, [](ChestSave& chest) {
        // Read first, since an empty stamp becomes now, which must not lie ahead.
        const Engine::DateTime freeFrom = chest.GetLastFreeOpenTime();
        return freeFrom <= Engine::TrustedClock::UtcNow();
    });
}

bool HasClaimableOffer::Validate(BaseScene& scene) const {
    return scene.GameData().Offers.FindId().has_value();
}

bool HasClaimableDailyReward::Validate(BaseScene& scene) const {
    // A scene may have no daily reward manager, and then nothing counts as claimable.
    return scene.DailyRewardMgr() && scene.DailyRewardMgr()->HasClaimableRewards();
}
