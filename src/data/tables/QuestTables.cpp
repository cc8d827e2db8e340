/*
 * Builds the three quest tables from their rows. Daily and player quests take one row each, and a
 * repeated id is an error. An achievement instead gathers the rows of its id, each adding one
 * tier, which GetQuest later picks by number.
 */
#include "data/tables/QuestTables.h"

#include "data/entities/RewardEntities.h"
#include "data/tables/LootColumn.h"

#include <algorithm>

namespace {

template <class Entity>
QuestRecord ReadQuest(const Entity& row) {
    return {.Id = row.Id(),
            .Type = row.Type(),
            .Desc = row.Desc(),
            .Active = row.Active(),
            .Goal = row.Goal(),
            .Param = row.Param(),
            .LootParams = ReadLootColumn(row)};
}

} // namespace

const AchievementQuestData* AchievementData::GetQuest(int level) const {
    if (Quests.empty()) {
        return nullptr;
    }
    // With tiers 0 to 2, level 1 gives tier 1, while level 3 matches none and gives tier 2. The
    // pointer leads into Quests, so it may not outlast a change to that list.
    const auto tier = std::ranges::find(Quests, level, &AchievementQuestData::Id);
    return tier == Quests.end() ? &Quests.back() : &*tier;
}

DailyQuestTable::DailyQuestTable() {
    DB_DailyQuest::ForEachEntity(
        [this](const DB_DailyQuest& row) { dailyQuestTable.Add(row.Id(), {ReadQuest(row)}, row, "Id"); });
}

PlayerQuestTable::PlayerQuestTable() {
    DB_PlayerQuest::ForEachEntity([this](const DB_PlayerQuest& row) {
        playerQuestTable.Add(row.Id(), {ReadQuest(row), row.Priority()}, row, "Id");
    });
}

AchievementTable::AchievementTable() {
    // The count restarts only at a new id, which is why the rows of an achievement must stand together.
    int tier = 0;
    DB_Achievement::ForEachEntity([this, &tier](const DB_Achievement& row) {
        AchievementData& achievement = achievementTable.FindOrAdd(
            row.Id(), {.Id = row.Id(), .Type = row.Type(), .Desc = row.Desc(), .Active = row.Active()});
        // No tiers yet means that the record is new. Rows with the ids 5, 5, 8 thus get the tiers
        // 0, 1, 0.
        if (achievement.Quests.empty()) {
            tier = 0;
        }
        achievement.Quests.push_back(
            {.Id = tier++, .Goal = row.Goal(), .Param = row.Param(), .LootParams = ReadLootColumn(row)});
    });
}
