/*
 * Loads the daily, offline and end-of-battle rewards, each keyed so that a repeated key is an
 * error. Loot texts are parsed here, so a bad one stops the load, while the chapter rules stay
 * text until GetRewards rolls them.
 */
#include "data/tables/RewardTables.h"

#include "data/entities/RewardEntities.h"
#include "data/tables/LootColumn.h"

DailyRewardTable::DailyRewardTable() {
    DB_DailyReward::ForEachEntity([this](const DB_DailyReward& row) {
        dailyRewardTable.Add(row.Id(), {.Id = row.Id(), .LootParams = ReadLootColumn(row)}, row, "Id");
    });
}

OfflineRewardTable::OfflineRewardTable() {
    DB_OfflineReward::ForEachEntity([this](const DB_OfflineReward& row) {
        offlineReward.Add(row.Id(), {.Id = row.Id(), .LootParams = ReadLootColumn(row)}, row, "Id");
    });
}

RewardEGTable::RewardEGTable() {
    DB_RewardEndGame::ForEachEntity([this](const DB_RewardEndGame& row) {
        RewardEGData rules{.ChapterID = row.ChapterID(), .Currency = row.Currency(), .UnitCard = row.UnitCard()};
        table.Add(row.ChapterID(), std::move(rules), row, "ChapterID");
    });
}
