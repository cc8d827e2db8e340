/*
 * Grants loot at once through the loot module, and gathers what is to be shown in `m_Loots`. The
 * first `QueueLoot` starts a routine that waits for the next frame; calls made during that wait
 * only add to the list it will take.
 */
#include "player/rewards/RewardMgr.h"

#include "framework/core/GameCore.h"
#include "player/loot/LootMgr.h"
#include "player/rewards/UIReward_Receive.h"

RewardMgr::Rewards::Rewards(const LootParams& description)
    : Rewards(GameCore::Loot().Factory().CreateLoot(description)) {}

RewardMgr::Rewards::Rewards(const std::vector<LootParams>& descriptions)
    : Rewards(GameCore::Loot().Factory().CreateLoot(descriptions)) {}

void RewardMgr::ReceiveLoot(const Rewards& rewards) const {
    GameCore::Loot().Handler().HandleLoot(rewards.loots);
}

void RewardMgr::QueueLoot(const Rewards& rewards) {
    m_Loots.insert(m_Loots.end(), rewards.loots.begin(), rewards.loots.end());
    if (!m_Loots.empty() && !m_Queueing.IsRunning()) {
        m_Queueing = Engine::StartRoutine(UntilDestroyed(), ShowNextFrame());
    }
}

void RewardMgr::ReceiveAndShowLoot(const Rewards& rewards) {
    ReceiveLoot(rewards);
    QueueLoot(rewards);
}

void RewardMgr::OnClose() {
    // The routine is stopped along with clearing the list, or it would still open a pop-up, with
    // nothing in it.
    m_Queueing.Stop();
    m_Loots.clear();
}

Engine::Routine RewardMgr::ShowNextFrame() {
    co_await Engine::NextFrame();
    // The exchange hands over the whole list and leaves the queue empty, so nothing is shown
    // twice.
    GameCore::UI().Show<UIReward_Receive>(nullptr, {std::exchange(m_Loots, {})});
}
