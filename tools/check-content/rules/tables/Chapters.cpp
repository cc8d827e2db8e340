/*
 * Checks the chapters together with the tables that hang on them: a wave table for each chapter,
 * its row of lanes, and "ChapterX", whose turns follow the same rules without the wave numbering.
 * CheckChapters goes over the "Chapter" rows first, then visits the wave tables that exist.
 * CheckTurn holds what is common to both sorts of turn.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "framework/core/Constant.h"

#include <algorithm>

namespace CheckContent {
namespace {

/// A wave that paid more could skip a level, and with it an ability.

template <class Number>
void CheckAlternatives(const Row& turn, std::string_view column, Number lowest) {
    const auto& values = turn.Get<std::vector<Number>>(column);
    Expect(values.size() == turn.Get<Texts>("EnemyId").size(), turn, column, "must be as long as EnemyId");
    // The minimum of an empty list is undefined. CheckTurn has already refused an empty EnemyId,
    // and the line above ties this list to the same length.
    Expect(std::ranges::min(values) >= lowest, turn, column, "no entry may be below {}", lowest);
}

void CheckTurn(const Row& turn) {
    const std::vector<Phrase> enemies = Phrase::ListIn(turn, "EnemyId");
    Expect(!enemies.empty(), turn, "EnemyId", "names no enemy");
    for (const Phrase& enemy : enemies) {
        const std::vector<Phrase> numbers = enemy.SplitLike("type,level", ',');
        const int type = numbers[0].AsInt(0);
        // The key joins both numbers without a separator, so "1,11" and "11,1" both look for
        // "111". Comparing the row's Type below catches a match with the wrong unit.
        const Row* row = FindUnit("Enemy", numbers[0].Text() + numbers[1].Text());
        enemy.Expect(row && row->Get<int>("Type") == type, "a row of Enemy");
    }
    CheckAlternatives(turn, "Amount", 1);
    CheckAlternatives(turn, "SpawnInterval", 0.0f);
    CheckAlternatives(turn, "NextDelay", 0.0f);
    ExpectBetween(turn, "ExpGain", 0, Constant::EXP_PER_LEVEL);
    ExpectBetween(turn, "WoodGain", 0);
}

void CheckChapterTurn(const Row& turn) {
    const int wave = ExpectBetween(turn, "WaveId", 0);
    const auto isInWaveBefore = [&](Row& other) { return other.Get<int>("WaveId") == wave - 1; };
    // Any row of the table may hold the wave before, so the order of rows does not matter. As each
    // wave above 0 needs its predecessor, the numbers run from 0 without a gap: 0, 1, 3 fails at
    // 3.
    Expect(wave == 0 || turn.GetTable().FindFirst(isInWaveBefore), turn, "WaveId", "there is no wave {}", wave - 1);
    CheckTurn(turn);
}

void CheckChapter(const Row& chapter) {
    const int id = ExpectPosition(chapter, "Id");
    Expect(Engine::TableRepository::Get().Find(WaveTableOf(id)), chapter, "Id", "there is no table {}",
           WaveTableOf(id));
    ExpectFormat(chapter, "Name", 0);
    ExpectPositive<int>(chapter, "StartWood");
    ExpectPositive<float>(chapter, "iHp");
    ExpectPositive<float>(chapter, "iDmg");
    Expect(!chapter.Get<std::string>("MapPrefab").empty(), chapter, "MapPrefab", "names no map");
}

void CheckLanes(int chapter) {
    const Row& lanes = LanesOf(chapter);
    ExpectPosition(lanes, "ChapterID");
    Expect(CountLanesOpenAtStart(lanes) > 0, lanes, LaneColumn(0), "no lane is open at wave 0");
    for (int lane = 0; lane < LaneCount; ++lane) {
        const int wave = ExpectBetween(lanes, LaneColumn(lane), 0);
        // A lane open from wave 0 is exempt, or a chapter whose last wave is 0 could have no open
        // lane at all.
        Expect(wave == 0 || wave != LastWaveOf(chapter), lanes, LaneColumn(lane), "no lane opens at the last wave");
    }
}

} // namespace

void CheckChapters(Report& report) {
    CheckRows(report, "Chapter", CheckChapter);
    for (int chapter = 0; chapter < ChapterCount(); ++chapter) {
        // A missing wave table is skipped here because CheckChapter has already failed the
        // chapter's row for it.
        if (Engine::TableRepository::Get().Find(WaveTableOf(chapter))) {
            // The answer is dropped; the call is made for its failure on a table without waves,
            // where CheckRows would find no row to run a rule on.
            CheckAcrossRows(report, [&] { LastWaveOf(chapter); });
            CheckRows(report, WaveTableOf(chapter), CheckChapterTurn);
            CheckAcrossRows(report, [&] { CheckLanes(chapter); });
        }
    }
    CheckRows(report, "ChapterX", CheckTurn);
}

} // namespace CheckContent
