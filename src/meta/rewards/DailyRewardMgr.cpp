/*
 * Builds the loot of each reward day once, at creation, and answers from that map; whether a day
 * can be claimed is read from the save at each call.
 */
#include "meta/rewards/DailyRewardMgr.h"

#include "data/Database.h"
#include "framework/core/GameCore.h"
#include "player/loot/LootMgr.h"
#include "player/save/GameData.h"

#include <algorithm>

void DailyRewardMgr::OnCreate() {
    const DailyRewardTable& table = Database::S()->DailyReward();
    for (int day = 0; day < table.Count(); ++day) {
        // Days without a row or without loot text get no entry, which GetLoots reports as null.
        if (const DailyRewardData* row = table.GetData(day); row && !row->LootParams.empty()) {
            m_Loots[day] = GameCore::Loot().Factory().CreateLoot(row->LootParams);
        }
    }
}

bool DailyRewardMgr::HasClaimableRewards() const {
    return std::ranges::any_of(GameData::S()->DailyReward.Days,
                               [](const DailyRewardDaySave& day) { return day.RewardReady && !day.RewardTaken; });
}

const LootList* DailyRewardMgr::GetLoots(int day) const {
    const auto found = m_Loots.find(day);
    return found == m_Loots.end() ? nullptr : &found->second;
}
