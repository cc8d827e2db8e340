/*
 * Loads the chapter abilities when the table is built and answers lookups by id. The constructor
 * copies each row into an AffixData under the row's id, where a repeated id is an error, and the
 * queries then only read that map.
 */
#include "data/tables/ChapterAffixTable.h"

#include "data/entities/UnitEntities.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

AffixData ReadAffix(const DB_ChapterAffix& row) {
    return {.Id = row.Id(),
            .Name = row.Name(),
            .Desc = row.Desc(),
            .Icon = row.Icon(),
            .Rarity = row.Rarity(),
            .StartChapterLvl = row.StartChapterLvl(),
            .MaxStack = row.MaxStack(),
            .IsSpecial = row.IsSpecial(),
            .Tags = row.Tags(),
            .Params = row.Params()};
}

} // namespace

const std::string& AffixData::AffixType() const {
    // The check comes first because front() on an empty vector is undefined. The result refers
    // into Params, so it lasts only while that list is unchanged.
    if (Params.empty()) {
        Engine::Fail("the ability {} has no Params", Id);
    }
    return Params.front();
}

ChapterAffixTable::ChapterAffixTable() {
    DB_ChapterAffix::ForEachEntity(
        [this](const DB_ChapterAffix& row) { affixTable.Add(row.Id(), ReadAffix(row), row, "Id"); });
}

const AffixData* ChapterAffixTable::FindAffixData(int id) const {
    const AffixData* affix = GetAffixData(id);
    if (!affix) {
        Engine::Log::Warning("Failed to find Affix {0}", id);
    }
    return affix;
}

const AffixData* ChapterAffixTable::GetRandomAffixData() const {
    // With ids 0, 1 and 3 the count is 3, so the draw is from 0 to 2: 2 gives null and 3 never
    // comes up.
    return GetAffixData(Engine::Random::Get().Range(0, Count()));
}

int ChapterAffixTable::GetMaxStack(int id) const {
    const AffixData* affix = GetAffixData(id);
    return affix ? affix->MaxStack : 0;
}
