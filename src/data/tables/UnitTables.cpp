/*
 * Loads allies, enemies, towers and heroes into maps that the constructors fill. The first three
 * share the key that UnitKey makes from type and level, so a tower's key also finds the ally it
 * sends out; heroes go by their plain id. A repeated key within one table is an error.
 */
#include "data/tables/UnitTables.h"

#include "data/entities/UnitEntities.h"

namespace {

template <class Entity>
UnitData ReadUnit(const Entity& row) {
    return {.Type = row.Type(),
            .Id = row.Id(),
            .Tags = row.Tags(),
            .Dmg = row.Dmg(),
            .Hp = row.Hp(),
            .MoveSpeed = row.MoveSpeed(),
            .AtkSpeed = row.AtkSpeed(),
            .AtkRange = row.AtkRange(),
            .MoveSpeedNoise = row.MoveSpeedNoise(),
            .AtkRangeNoise = row.AtkRangeNoise(),
            .IsAoe = row.IsAoe(),
            .WoodGain = row.WoodGain(),
            .Prefab = row.Prefab()};
}

TowerData ReadTower(const DB_Tower& row) {
    return {.Type = row.Type(),
            .Id = row.Id(),
            .Tags = row.Tags(),
            .Rarity = row.Rarity(),
            .WoodCost = row.WoodCost(),
            .SpawnCooldown = row.SpawnCooldown(),
            .Prefab = row.Prefab()};
}

HeroData ReadHero(const DB_Hero& row) {
    return {.Id = row.Id(),
            .Name = row.Name(),
            .Desc = row.Desc(),
            .Rarity = row.Rarity(),
            .Dmg = row.Dmg(),
            .AtkSpeed = row.AtkSpeed(),
            .SkillMul = row.SkillMul(),
            .Cooldown = row.Cooldown(),
            .Gem = row.Gem(),
            .CanBuy = row.CanBuy(),
            .Tags = row.Tags(),
            .Prefab = row.Prefab()};
}

} // namespace

// The numbers are joined without a separator, so keys stay distinct while levels have one digit:
// type 1 at level 11 and type 11 at level 1 would both be "111".
std::string UnitKey(int type, int level) {
    return fmt::format("{}{}", type, level);
}

AllyTable::AllyTable() {
    DB_Ally::ForEachEntity([this](const DB_Ally& row) {
        // The first value fills the UnitData base and the second the ally's own rarity. A clash is
        // reported at the cell of "Id", though the key holds the type as well.
        allyTable.Add(UnitKey(row.Type(), row.Id()), {ReadUnit(row), row.Rarity()}, row, "Id");
    });
}

EnemyTable::EnemyTable() {
    DB_Enemy::ForEachEntity(
        [this](const DB_Enemy& row) { enemyTable.Add(UnitKey(row.Type(), row.Id()), {ReadUnit(row)}, row, "Id"); });
}

TowerTable::TowerTable() {
    DB_Tower::ForEachEntity(
        [this](const DB_Tower& row) { towerTable.Add(UnitKey(row.Type(), row.Id()), ReadTower(row), row, "Id"); });
}

HeroTable::HeroTable() {
    DB_Hero::ForEachEntity([this](const DB_Hero& row) { heroTable.Add(row.Id(), ReadHero(row), row, "Id"); });
}
