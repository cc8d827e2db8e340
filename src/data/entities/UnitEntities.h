/*
 * Lays out the columns of the fighters, towers, heroes, fence and chapter affixes, from which
 * `DB_COLUMNS` makes each class's schema and accessors. The names are both the column names looked
 * up in the table and the getters' names, so a rename must reach the data and the callers
 * together.
 */
#pragma once

#include "data/entities/TableEntity.h"

// The fighters and the abilities. The records in data/tables/ say what the columns mean.

#define UNIT_COLUMNS                                                                                                   \
    (int, Type), (int, Id), (Texts, Tags), (int, Dmg), (int, Hp), (float, MoveSpeed), (float, AtkSpeed),               \
        (float, AtkRange), (Floats, MoveSpeedNoise), (Floats, AtkRangeNoise), (bool, IsAoe), (int, WoodGain),          \
        (std::string, Prefab)

class DB_Ally final : public TableEntity<DB_Ally> {
    // `UNIT_COLUMNS` is expanded before the columns are walked, so its 13 and `Rarity` count as 14
    // of the 20 allowed.
    DB_COLUMNS(UNIT_COLUMNS, (int, Rarity))
};

class DB_Enemy final : public TableEntity<DB_Enemy> {
    DB_COLUMNS(UNIT_COLUMNS)
};

#undef UNIT_COLUMNS

class DB_Tower final : public TableEntity<DB_Tower> {
    // `Rarity` is text here, for heroes and for affixes, but a whole number for allies.
    DB_COLUMNS((int, Type), (int, Id), (Texts, Tags), (std::string, Rarity), (int, WoodCost), (float, SpawnCooldown),
               (std::string, Prefab))
};

class DB_Hero final : public TableEntity<DB_Hero> {
    DB_COLUMNS((int, Id), (std::string, Name), (std::string, Desc), (std::string, Rarity), (float, Dmg),
               (float, AtkSpeed), (float, SkillMul), (float, Cooldown), (float, Gem), (bool, CanBuy), (Texts, Tags),
               (std::string, Prefab))
};

/// The fence. A row is named after its level.
class DB_Defence final : public TableEntity<DB_Defence> {
    DB_COLUMNS((int, Level), (int, Hp), (int, GoldCost))
};

class DB_ChapterAffix final : public TableEntity<DB_ChapterAffix> {
    DB_COLUMNS((int, Id), (std::string, Name), (std::string, Desc), (std::string, Icon), (std::string, Rarity),
               (int, StartChapterLvl), (int, MaxStack), (bool, IsSpecial), (Texts, Tags), (Texts, Params))
};
