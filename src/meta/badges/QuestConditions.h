#pragma once

#include "meta/badges/NotifyCondition.h"

/// A daily quest is done and its reward waits. False in a scene without daily quests.
class HasClaimableDailyQuest final : public NotifyCondition {
public:
    bool Validate(BaseScene& scene) const override;
};

/// Some achievement has reached its tier. False in a scene without achievements.
class HasClaimableAchievement final : public NotifyCondition {
public:
    bool Validate(BaseScene& scene) const override;
};
