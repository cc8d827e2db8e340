/*
 * Reads wave rows from the data tables, and works out from them the kind of an enemy, a spawn turn
 * and a wave's reward. Both loaders go through ReadRow, so the chapter tables and the scripted one
 * need the same columns. Loading does not compare the lists or parse the enemy ids; a mistake
 * there comes to light when a turn is drawn or its id is parsed.
 */
#include "battle/waves/Waves.h"

#include "data/entities/ChapterEntities.h"
#include "engine/core/Quote.h"
#include "engine/core/Random.h"
#include "engine/text/Parse.h"
#include "framework/text/StringExtension.h"

#include <algorithm>

namespace {

SpawnWaveData ReadRow(const Engine::Row& row) {
    return {.WaveId = row.Get<int>("WaveId"),
            .EnemyId = row.Get<std::vector<std::string>>("EnemyId"),
            .Amount = row.Get<std::vector<int>>("Amount"),
            .SpawnInterval = row.Get<std::vector<float>>("SpawnInterval"),
            .NextDelay = row.Get<std::vector<float>>("NextDelay"),
            .ExpGain = row.Get<int>("ExpGain"),
            .WoodGain = row.Get<int>("WoodGain"),
            .place = row.Place()};
}

} // namespace

EnemyKind EnemyKind::Parse(std::string_view enemyId) {
    const std::vector<std::string> pieces = StringExtension::Split(enemyId, ',');
    const std::optional<int> type = Engine::ParseInt(pieces.front());
    const std::optional<int> level = Engine::ParseInt(pieces.back());
    // A lone "100" is both front and back and would parse twice, hence the count of pieces.
    // "100,5" gives type 100 and level 5.
    if (pieces.size() != 2 || !type || !level) {
        Engine::Fail("the enemy id {} is not two whole numbers with a comma between them", Engine::Quote(enemyId));
    }
    return {*type, *level};
}

SpawnEnemyData SpawnWaveData::DrawTurn() const {
    const auto drawn = static_cast<std::size_t>(Engine::Random::Get().Range(0, static_cast<int>(EnemyId.size())));
    // The draw goes by the number of ids, so it is checked against the shortest list. With four
    // ids but three amounts, a draw of 2 passes and a draw of 3 fails; an empty list fails too.
    if (drawn >= std::min({EnemyId.size(), Amount.size(), SpawnInterval.size(), NextDelay.size()})) {
        Engine::Fail("{}: EnemyId, Amount, SpawnInterval and NextDelay do not all have an entry {}", place, drawn);
    }
    return {EnemyId[drawn], Amount[drawn], SpawnInterval[drawn], NextDelay[drawn]};
}

std::vector<SpawnWaveData> Waves::LoadChapter(int chapterId) {
    const Engine::Table& table = Engine::TableRepository::Get().Require(fmt::format("Chapter{}", chapterId));
    if (table.RowCount() == 0) {
        Engine::Fail("{} has no waves", table.File());
    }
    std::vector<SpawnWaveData> rows;
    table.ForEach([&rows](const Engine::Row& row) { rows.push_back(ReadRow(row)); });
    return rows;
}

std::map<int, std::vector<SpawnWaveData>> Waves::LoadScripted() {
    std::map<int, std::vector<SpawnWaveData>> chapters;
    // A chapter's first row creates its list, and later rows are appended in the order they are
    // visited.
    DB_ChapterX::ForEachEntity(
        [&chapters](const DB_ChapterX& row) { chapters[row.ChapterId()].push_back(ReadRow(row)); });
    return chapters;
}

WaveReward Waves::RewardOf(std::span<const SpawnWaveData> rows, int waveId) {
    WaveReward reward;
    for (const SpawnWaveData& row : rows) {
        if (row.WaveId == waveId) {
            // Rows with 10 experience and 2 wood, then 5 and 0, give 5 experience and 2 towers.
            // Without a matching row both stay zero.
            reward.exp = row.ExpGain;
            reward.towers = row.WoodGain > 0 ? row.WoodGain : reward.towers;
        }
    }
    return reward;
}
