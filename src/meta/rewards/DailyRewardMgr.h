#pragma once

#include "engine/scene/Component.h"
#include "player/loot/Loot.h"

#include <map>

/// The scene's manager of the login calendar.
class DailyRewardMgr final : public Engine::Component {
public:
    /// Whether some day is ready and not yet taken.
    bool HasClaimableRewards() const;

    /// What that day gives, counted from 0. Null when it gives nothing.
    const LootList* GetLoots(int day) const;

private:
    void OnCreate() override;

    std::map<int, LootList> m_Loots;
};
