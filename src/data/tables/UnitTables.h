#pragma once

#include "data/tables/RecordMap.h"

#include <string>
#include <vector>

/// The key of a tower, an ally or an enemy: type 3 at level 1 is "31". At level 0 it is also the id of the unit's card.
std::string UnitKey(int type, int level);

/// What allies and enemies have in common. The numbers are base values, before card levels and chapter factors.
struct UnitData {
    int Type = 0;
    /// The level within the type, from 0.
    int Id = 0;
    /// An ability applies to the actors that have all of its tags.
    std::vector<std::string> Tags;
    int Dmg = 0;
    int Hp = 0;
    /// World units a second.
    float MoveSpeed = 0.0f;
    float AtkSpeed = 0.0f;
    /// World units.
    float AtkRange = 0.0f;
    /// Each new unit draws one entry of each list: 0.1 makes it a tenth faster, or reach a tenth farther.
    std::vector<float> MoveSpeedNoise;
    std::vector<float> AtkRangeNoise;
    bool IsAoe = false;
    /// The wood that the player gets when the unit dies.
    int WoodGain = 0;
    /// The path of its template.
    std::string Prefab;
};

struct AllyData : UnitData {
    /// The number of its card's `Rarity`.
    int rarity = 0;
};

struct EnemyData : UnitData {};

/// A tower sends out the ally with the same `Type` and `Id`.
struct TowerData {
    int Type = 0;
    int Id = 0;
    std::vector<std::string> Tags;
    std::string Rarity;
    /// The average over the deck is the battle's first tower price.
    int WoodCost = 0;
    /// Seconds between two soldiers.
    float SpawnCooldown = 0.0f;
    std::string Prefab;
};

struct HeroData {
    int Id = 0;
    std::string Name;
    std::string Desc;
    std::string Rarity;
    float Dmg = 0.0f;
    /// Seconds between two basic attacks.
    float AtkSpeed = 0.0f;
    /// The base of the stat "SkillDamage".
    float SkillMul = 0.0f;
    /// Seconds that the ultimate takes to charge.
    float Cooldown = 0.0f;
    float Gem = 0.0f;
    bool CanBuy = false;
    std::vector<std::string> Tags;
    std::string Prefab;
};

class AllyTable {
public:
    AllyTable();

    /// Null when there is none.
    const AllyData* GetData(const std::string& unitKey) const { return allyTable.Find(unitKey); }
    int Count() const { return allyTable.Count(); }

    RecordMap<std::string, AllyData> allyTable{"ally"};
};

class EnemyTable {
public:
    EnemyTable();

    /// Null when there is none.
    const EnemyData* GetData(const std::string& unitKey) const { return enemyTable.Find(unitKey); }
    int Count() const { return enemyTable.Count(); }

    RecordMap<std::string, EnemyData> enemyTable{"enemy"};
};

class TowerTable {
public:
    TowerTable();

    /// Null when there is none.
    const TowerData* GetData(const std::string& unitKey) const { return towerTable.Find(unitKey); }
    int Count() const { return towerTable.Count(); }

    RecordMap<std::string, TowerData> towerTable{"tower"};
};

class HeroTable {
public:
    HeroTable();

    /// Null when there is none.
    const HeroData* GetData(int id) const { return heroTable.Find(id); }
    int Count() const { return heroTable.Count(); }

    RecordMap<int, HeroData> heroTable{"hero"};
};
