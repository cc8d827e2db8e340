#pragma once

#include "engine/time/Routine.h"
#include "framework/core/Module.h"
#include "framework/types/LootParams.h"
#include "player/loot/Loot.h"

/// Grants rewards and shows them. All that is queued within one frame shares one pop-up, in the next.
class RewardMgr final : public Core::Module {
public:
    /// One loot, one description, or a list of either.
    struct Rewards {
        Rewards(LootPtr loot) : loots{std::move(loot)} {}
        Rewards(LootList list) : loots(std::move(list)) {}
        Rewards(const LootParams& description);
        Rewards(const std::vector<LootParams>& descriptions);

        LootList loots;
    };

    /// Grants without showing.
    void ReceiveLoot(const Rewards& rewards) const;

    /// Shows without granting. An empty list opens no pop-up.
    void QueueLoot(const Rewards& rewards);

    void ReceiveAndShowLoot(const Rewards& rewards);

    /// What is still queued is never shown.
    void OnClose() override;

private:
    Engine::Routine ShowNextFrame();

    LootList m_Loots;
    Engine::RoutineHandle m_Queueing;
};
