/*
 * Fills the chapter map when the table is built: each row becomes one ChapterData under its id,
 * and a repeated id is an error that names the cell.
 */
#include "data/tables/ChapterTable.h"

#include "data/entities/ChapterEntities.h"

namespace {

ChapterData ReadChapter(const DB_Chapter& row) {
    return {.Id = row.Id(),
            .Name = row.Name(),
            .StartWood = row.StartWood(),
            .TowerIds = row.TowerIds(),
            .MaxBuilding = row.MaxBuilding(),
            .iHp = row.iHp(),
            .iDmg = row.iDmg(),
            .iReflectDmg = row.iReflectDmg(),
            .MapPrefab = row.MapPrefab()};
}

} // namespace

ChapterTable::ChapterTable() {
    DB_Chapter::ForEachEntity(
        [this](const DB_Chapter& row) { chapterTable.Add(row.Id(), ReadChapter(row), row, "Id"); });
}
