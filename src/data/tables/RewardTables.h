#pragma once

#include "data/tables/RecordMap.h"
#include "framework/types/LootParams.h"

#include <memory>
#include <string>
#include <vector>

class ILoot;

struct DailyRewardData {
    /// The day of the cycle, from 0.
    int Id = 0;
    std::vector<::LootParams> LootParams;
};

struct OfflineRewardData {
    /// Whole hours away.
    int Id = 0;
    std::vector<::LootParams> LootParams;
};

/// The rules of what a chapter pays when a battle ends.
struct RewardEGData {
    /// Rolls the rules, grants what they give and answers it to be shown, currencies first. A malformed rule is logged
    /// and gives nothing. It needs the player's data, and so is defined in player/loot/BattleRewards.cpp.
    std::vector<std::shared_ptr<const ILoot>> GetRewards(int curWave) const;

    int ChapterID = 0;
    /// "step,currency,min,max": an amount from min to max for every `step` waves reached.
    std::vector<std::string> Currency;
    /// "count,chance", one for each rarity in order: with `chance` per cent, that many copies of an owned card.
    std::vector<std::string> UnitCard;
};

class DailyRewardTable {
public:
    DailyRewardTable();

    /// Null when there is none.
    const DailyRewardData* GetData(int day) const { return dailyRewardTable.Find(day); }
    int Count() const { return dailyRewardTable.Count(); }

    RecordMap<int, DailyRewardData> dailyRewardTable{"daily reward"};
};

class OfflineRewardTable {
public:
    OfflineRewardTable();

    /// Null when there is none.
    const OfflineRewardData* GetData(int hours) const { return offlineReward.Find(hours); }
    int Count() const { return offlineReward.Count(); }

    RecordMap<int, OfflineRewardData> offlineReward{"offline reward"};
};

class RewardEGTable {
public:
    RewardEGTable();

    /// By chapter id.
    RecordMap<int, RewardEGData> table{"end-of-battle reward for the chapter"};
};
