#pragma once

#include "engine/scene/Component.h"

/// The scene's manager of the login calendar.
class DailyRewardMgr final : public Engine::Component {
public:
    /// Whether some day is ready and not yet taken.
    bool HasClaimableRewards() const;
};
