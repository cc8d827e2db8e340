#pragma once

#include "engine/scene/Template.h"

#include <string>
#include <unordered_map>
#include <vector>

class Actor;
class ChapterAffixFactory;
class ChapterAffixTable;
class ChapterMode;
class Database;
class GridNodeBase;
class Map;
class Tower;
enum class SpawnCategory;
struct AllyData;
struct EnemyData;
struct TowerData;
struct UnitData;

/// Builds the actors of one battle from the tables: it takes each from its pool, and gives it its stats, its tags and
/// the abilities collected so far. A row or a template that is missing is an `Error`.
class ActorFactory final : public Engine::Tracked {
public:
    /// Reads the player's deck, and sets the host's `TowerAvgCostBuy` to its mean price. An empty deck is an `Error`.
    explicit ActorFactory(ChapterMode& mode);

    /// `unitId` is the level within the type. The caller goes on to `Init` the unit.
    Actor& CreateAllyUnit(int unitType, int unitId, Engine::Vec2 position);
    Actor& CreateEnemyUnit(int unitType, int unitId, Engine::Vec2 position);

    /// At the anchor, but not below it.
    Actor& CreateHero(int heroId, const Engine::Object& parent);

    Map& CreateMap(int chapterId, Engine::Object& parent);
    Actor& CreateFence(int chapterId, int level, Engine::Object& parent);

    /// A random tower of the deck. It is initialised and knows its cell; the caller tells the cell.
    Tower& CreateTower(GridNodeBase& node);

    /// The same for a given type and level.
    Tower& CreateTowerById(GridNodeBase& node, int type, int id);

    /// Forgets the rows and templates that have been looked up.
    void Clear();

private:
    template <class Data>
    struct Blueprint {
        const Data& row;
        Engine::Template<> source;
    };

    /// By `UnitKey`.
    template <class Data>
    using Blueprints = std::unordered_map<std::string, Blueprint<Data>>;

    /// On a unit's hit points and damage.
    struct Strength {
        float hp = 1.0f;
        float damage = 1.0f;
    };

    template <class Data, class Rows>
    static const Blueprint<Data>& LookUp(Blueprints<Data>& known, const Rows& rows, const std::string& key);

    const Blueprint<TowerData>& LookUpTower(const std::string& key);
    Strength AllyStrength(int unitType) const;
    std::string DrawTowerKey() const;

    Actor& Spawn(SpawnCategory category, const Engine::Template<>& source, Engine::Vec2 position) const;
    Actor& CreateBaseUnit(SpawnCategory category, const Engine::Template<>& source, Engine::Vec2 position,
                          const UnitData& row, Strength strength) const;
    Tower& CreateBaseTower(const Blueprint<TowerData>& blueprint, GridNodeBase& node) const;
    Tower& FinishTower(Tower& tower, const TowerData& row, int type, int id) const;

    /// Those whose tags are all among `tags`.
    void EquipAffixes(Actor& actor, const std::vector<std::string>& tags) const;

    ChapterMode& m_Mode;
    const Database& m_Database;
    const ChapterAffixFactory& m_AffixFactory;
    const ChapterAffixTable& m_AffixTable;
    std::vector<std::string> m_StartTowerIds;
    Blueprints<TowerData> m_Towers;
    Blueprints<EnemyData> m_Enemies;
    Blueprints<AllyData> m_Allies;
};
