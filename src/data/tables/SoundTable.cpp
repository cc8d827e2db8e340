/*
 * Sorts the sound rows into one group per name and, within it, one record per animation.
 */
#include "data/tables/SoundTable.h"

#include "data/entities/SettingEntities.h"

SoundTable::SoundTable() {
    DB_SoundAnimation::ForEachEntity([this](const DB_SoundAnimation& row) {
        Group& group = soundTable.FindOrAdd(row.name(), Group(row.name() + " sound"));
        // The assignment replaces the whole record, so a repeated cue keeps nothing of the earlier
        // row.
        group.FindOrAdd(row.Animation(), {}) = {.anim = row.Animation(), .paths = row.Paths(), .rate = row.Rate()};
    });
}
