#pragma once

#include "meta/badges/NotifyCondition.h"

/// A rewarded advertisement is ready to be watched.
class HasAdsReward final : public NotifyCondition {
public:
    bool Validate(BaseScene& scene) const override;
};

/// Some chest's free opening is due.
class HasClaimableShopFreeChest final : public NotifyCondition {
public:
    bool Validate(BaseScene& scene) const override;
};

/// Some offer is running and not sold out.
class HasClaimableOffer final : public NotifyCondition {
public:
    bool Validate(BaseScene& scene) const override;
};

/// Some day of the calendar is ready and not taken.
class HasClaimableDailyReward final : public NotifyCondition {
public:
    bool Validate(BaseScene& scene) const override;
};
