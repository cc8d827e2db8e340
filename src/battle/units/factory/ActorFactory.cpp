/*
 * Turns table rows into battle actors: it finds a row and its template, takes a clone from a pool,
 * adds stats and tags, writes the base values, and equips matching affixes on units, towers and
 * the fence. Towers, enemies and allies go through LookUp, which keeps row and template by key;
 * the hero, the map and the fence ask for their template on each call. Stats have to be added
 * first, because a base value or a modifier for a stat that the actor lacks is only logged. The
 * factory holds references obtained from the mode, which has to outlive it.
 */
#include "battle/units/factory/ActorFactory.h"

#include "battle/ChapterMode.h"
#include "battle/affixes/ChapterAffixFactory.h"
#include "battle/grid/GridNode.h"
#include "battle/pooling/PoolSpawner.h"
#include "battle/towers/Tower.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/units/actors/Map.h"
#include "battle/waves/ChapterSpawner.h"
#include "data/Database.h"
#include "data/entities/ChapterEntities.h"
#include "data/entities/UnitEntities.h"
#include "data/settings/ConfigKey.h"
#include "engine/core/Quote.h"
#include "framework/collections/IListExtension.h"
#include "framework/pools/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "player/save/GameData.h"

namespace {

constexpr float Unbounded = std::numeric_limits<float>::max();

/// A stat as an object first gets it. A pooled object keeps its stats and is only given new values.
struct NewStat {
    std::string_view name;
    float base = 0.0f;
    float min = -Unbounded;
};

constexpr NewStat UnitStats[] = {{StatKey::Hp, 1.0f},
                                 {StatKey::Damage},
                                 {StatKey::AttackSpeed, 1.0f, 0.3f},
                                 {StatKey::MovementSpeed, 0.0f, 0.1f},
                                 {StatKey::AttackRange, 0.0f, 0.1f},
                                 {StatKey::CharacterWoodGain}};
constexpr NewStat HeroStats[] = {
    {StatKey::Damage}, {StatKey::AttackSpeed, 1.0f, 0.3f}, {StatKey::SkillDamage, 1.0f}, {StatKey::CooldownModifier}};
// CreateFence writes no base for HpRegen, so a new fence has 0 there until something else changes
// it.
constexpr NewStat FenceStats[] = {
    {StatKey::Hp, 1.0f}, {StatKey::MaxHp, 1.0f}, {StatKey::HpRegen}, {StatKey::ReflectDamageMul}};
constexpr NewStat TowerStats[] = {{StatKey::CooldownModifier, 1.0f}, {StatKey::DoubleSpawnChance}};

constexpr std::string_view FenceTemplate = R"(Map\Fence)";

// AddStat ignores a name that the actor already holds, so on a reused object these bases have no
// effect. That is why the callers write the base values afterwards.
void AddStatsAndTags(Actor& actor, std::span<const NewStat> stats, const std::vector<std::string>& tags) {
    for (const NewStat& stat : stats) {
        actor.Stat().AddStat(stat.name, stat.base, stat.min, Unbounded);
    }
    for (const std::string& tag : tags) {
        actor.Tagger().AddTag(tag);
    }
}

// Turns a failed load into an error that names the path, so the callers can hand the result
// straight to a pool.
Engine::Template<> LoadTemplate(std::string_view path) {
    const Engine::Template<> source = GameCore::Res().LoadGameObjectSync(path);
    if (!source) {
        Engine::Fail("there is no template {}", Engine::Quote(path));
    }
    return source;
}

// Shifts a value by a randomly drawn fraction of itself. With a value of 2 and a noise list of
// -0.1 and 0.1 the result is 1.8 or 2.2; an empty list draws nothing and leaves 2.
float WithNoise(float value, const std::vector<float>& noise) {
    return value + value * IListExtension::RandomElement(noise).value_or(0.0f);
}

} // namespace

// The mode's affix factory is dereferenced here, so it has to exist before this object is built.
ActorFactory::ActorFactory(ChapterMode& mode)
    : m_Mode(mode),
      m_Database(mode.Database()),
      m_AffixFactory(*mode.ChapterAffixFactory),
      m_AffixTable(mode.ChapterAffixData()) {
    double costs = 0.0;
    for (const CardSave* card : mode.GameData().Asset.GetTroopWar()) {
        // LookUpTower below enters each card into m_Towers, so a key found here means that this
        // loop has already met the card.
        if (m_Towers.contains(card->id)) {
            Engine::Fail("the card {} is in the deck twice", Engine::Quote(card->id));
        }
        m_StartTowerIds.push_back(card->id);
        // The lookup also loads the tower's template, so a deck card without one fails here and
        // not when the tower is first drawn.
        costs += LookUpTower(card->id).row.WoodCost;
    }
    if (m_StartTowerIds.empty()) {
        Engine::Fail("a battle needs at least one card in the deck");
    }
    // Two cards that cost 10 and 15 give 12.5. The check above keeps the count from being zero.
    mode.TowerAvgCostBuy->SetValue(static_cast<float>(costs / static_cast<double>(m_StartTowerIds.size())));
}

// The deck's keys stay, so towers can still be drawn and are then looked up afresh. A blueprint
// reference from LookUp dangles after this call, so none may be held across it.
void ActorFactory::Clear() {
    m_Towers.clear();
    m_Enemies.clear();
    m_Allies.clear();
}

// Returns the known blueprint, or builds one from the row and its template. An unordered_map
// leaves its elements in place as it grows, so a returned reference survives later lookups. The
// blueprint refers to the row without copying it, so the table has to stay loaded and in place.
// When the template is missing, the error comes before the emplace and nothing is remembered.
template <class Data, class Rows>
const ActorFactory::Blueprint<Data>& ActorFactory::LookUp(Blueprints<Data>& known, const Rows& rows,
                                                          const std::string& key) {
    if (const auto found = known.find(key); found != known.end()) {
        return found->second;
    }
    const Data& row = rows[key];
    return known.emplace(key, Blueprint<Data>{row, LoadTemplate(row.Prefab)}).first->second;
}

// Units

Actor& ActorFactory::CreateAllyUnit(int unitType, int unitId, Engine::Vec2 position) {
    const Blueprint<AllyData>& ally = LookUp(m_Allies, m_Database.Ally().allyTable, UnitKey(unitType, unitId));
    return CreateBaseUnit(SpawnCategory::Ally, ally.source, position, ally.row, AllyStrength(unitType));
}

Actor& ActorFactory::CreateEnemyUnit(int unitType, int unitId, Engine::Vec2 position) {
    const Blueprint<EnemyData>& enemy = LookUp(m_Enemies, m_Database.Enemy().enemyTable, UnitKey(unitType, unitId));
    // Enemies scale with the current chapter instead of a card: 100 hit points in the row and a
    // chapter factor of 1.5 give 150.
    const DB_Chapter& chapter = DB_Chapter::GetEntity(m_Mode.GameData().ChapterBag.CurrentChapter);
    return CreateBaseUnit(SpawnCategory::Enemy, enemy.source, position, enemy.row, {chapter.iHp(), chapter.iDmg()});
}

// The card is looked up under id 0 of the type, so one card strengthens the type's units of any
// id. Without a card, or below level 2, both factors stay at 1. With a growth of 0.1 per level,
// level 2 gives 1.2 and level 3 gives 1.3.
ActorFactory::Strength ActorFactory::AllyStrength(int unitType) const {
    const CardSave* card = m_Mode.GameData().Asset.GetTroop(UnitKey(unitType, 0));
    if (!card || card->level < 2) {
        return {};
    }
    // The first upgrade is worth two: from there on the growth counts every level, the first included.
    const auto level = static_cast<float>(card->level);
    const GeneralTable& general = m_Database.General();
    return {.hp = 1.0f + general.Float(ConfigKey::AllyHpMulPerLevel) * level,
            .damage = 1.0f + general.Float(ConfigKey::AllyDmgMulPerLevel) * level};
}

Actor& ActorFactory::CreateBaseUnit(SpawnCategory category, const Engine::Template<>& source, Engine::Vec2 position,
                                    const UnitData& row, Strength strength) const {
    Actor& unit = Spawn(category, source, position);
    unit.SetAI(true);
    AddStatsAndTags(unit, UnitStats, row.Tags);

    ICharacterStat& stat = unit.Stat();
    stat.SetBaseValue(StatKey::Hp, static_cast<float>(row.Hp) * strength.hp);
    stat.SetBaseValue(StatKey::Damage, static_cast<float>(row.Dmg) * strength.damage);
    stat.SetBaseValue(StatKey::AttackSpeed, row.AtkSpeed);
    // The noise is drawn anew for each spawn, and separately for speed and range, so two units of
    // the same row can differ.
    stat.SetBaseValue(StatKey::MovementSpeed, WithNoise(row.MoveSpeed, row.MoveSpeedNoise));
    stat.SetBaseValue(StatKey::AttackRange, WithNoise(row.AtkRange, row.AtkRangeNoise));
    stat.SetBaseValue(StatKey::CharacterWoodGain, static_cast<float>(row.WoodGain));
    EquipAffixes(unit, row.Tags);
    return unit;
}

// The hero, the map and the fence

Actor& ActorFactory::CreateHero(int heroId, const Engine::Object& parent) {
    const HeroData& row = m_Database.Hero().heroTable[heroId];
    // Goes straight to the shared pool, so unlike the actors that come from Spawn, the hero is
    // given no spawner here.
    auto& hero = GameCore::Pool().Spawn(LoadTemplate(row.Prefab), parent.Position(), 0.0f)->RequireComponent<Actor>();
    hero.SetAI(true);
    AddStatsAndTags(hero, HeroStats, row.Tags);

    ICharacterStat& stat = hero.Stat();
    stat.SetBaseValue(StatKey::Damage, row.Dmg);
    stat.SetBaseValue(StatKey::AttackSpeed, row.AtkSpeed);
    stat.SetBaseValue(StatKey::SkillDamage, row.SkillMul);
    stat.SetBaseValue(StatKey::CooldownModifier, row.Cooldown);
    return hero;
}

Map& ActorFactory::CreateMap(int chapterId, Engine::Object& parent) {
    const ChapterData& chapter = m_Database.Chapter().chapterTable[chapterId];
    Engine::Object& map = *GameCore::Pool().Spawn(LoadTemplate(chapter.MapPrefab), &parent);
    map.SetAsFirstSibling();
    return map.RequireComponent<Map>();
}

Actor& ActorFactory::CreateFence(int chapterId, int level, Engine::Object& parent) {
    const DB_Defence* row = DB_Defence::GetEntity(std::to_string(level));
    if (!row) {
        Engine::Fail(R"(tables/Defence.json has no row named "{}")", level);
    }
    const ChapterData& chapter = m_Database.Chapter().chapterTable[chapterId];
    auto& fence = GameCore::Pool().Spawn(LoadTemplate(FenceTemplate), &parent)->RequireComponent<Actor>();
    AddStatsAndTags(fence, FenceStats, {"Actor", "Fence"});

    ICharacterStat& stat = fence.Stat();
    // Both values come from the same number in the row, so the fence starts whole.
    stat.SetBaseValue(StatKey::Hp, static_cast<float>(row->Hp()));
    stat.SetBaseValue(StatKey::MaxHp, static_cast<float>(row->Hp()));
    stat.SetBaseValue(StatKey::ReflectDamageMul, chapter.iReflectDmg);
    // Reads the tags back from the actor, so tags that it held before count along with the two
    // added above.
    EquipAffixes(fence, fence.Tagger().Tags());
    return fence;
}

// Towers

Tower& ActorFactory::CreateTower(GridNodeBase& node) {
    const Blueprint<TowerData>& blueprint = LookUpTower(DrawTowerKey());
    Tower& tower = CreateBaseTower(blueprint, node);
    // The drawn key is one string, so the type and id are read from the clone itself.
    return FinishTower(tower, blueprint.row, static_cast<int>(tower.Type()), tower.Id());
}

Tower& ActorFactory::CreateTowerById(GridNodeBase& node, int type, int id) {
    const Blueprint<TowerData>& blueprint = LookUpTower(UnitKey(type, id));
    return FinishTower(CreateBaseTower(blueprint, node), blueprint.row, type, id);
}

const ActorFactory::Blueprint<TowerData>& ActorFactory::LookUpTower(const std::string& key) {
    return LookUp(m_Towers, m_Database.Tower().towerTable, key);
}

// The constructor refuses an empty deck, so the draw has a value to dereference. The tutorial's
// key replaces the draw only while the tutorial runs and stands at one of its two buying steps.
// That key need not be in the deck, since LookUpTower loads what it does not know yet.
std::string ActorFactory::DrawTowerKey() const {
    const std::string drawn = *IListExtension::RandomElement(m_StartTowerIds);
    // The tutorial's first two towers have to merge.
    const TutorialManager& tutorial = TutorialManager::Instance();
    const bool isBuyingPair = tutorial.IsAt(Tut1Step::BuyFirst) || tutorial.IsAt(Tut1Step::BuySecond);
    return isBuyingPair && tutorial.IsRunning(Constant::Tut::Tut1) ? UnitKey(0, 0) : drawn;
}

Tower& ActorFactory::CreateBaseTower(const Blueprint<TowerData>& blueprint, GridNodeBase& node) const {
    auto& tower = Spawn(SpawnCategory::Tower, blueprint.source, node.Data().Position()).RequireComponent<Tower>();
    tower.Constrain().SetNode(&node);
    // A pooled tower keeps its stats, so modifiers from its last use have to go before FinishTower
    // equips the affixes again. Otherwise they would pile up with each reuse.
    tower.Stat().ClearModifiers();
    AddStatsAndTags(tower, TowerStats, blueprint.row.Tags);
    return tower;
}

Tower& ActorFactory::FinishTower(Tower& tower, const TowerData& row, int type, int id) const {
    tower.Init(ActorType::Tower, TowerInitArgs{static_cast<TowerType>(type), id});
    tower.Stat().SetBaseValue(StatKey::CooldownModifier, row.SpawnCooldown);
    tower.Stat().SetBaseValue(StatKey::DoubleSpawnChance, 0.0f);
    EquipAffixes(tower, row.Tags);
    return tower;
}

// What all have in common

Actor& ActorFactory::Spawn(SpawnCategory category, const Engine::Template<>& source, Engine::Vec2 position) const {
    // Prefers the pool of the chapter's spawner, and falls back to the shared one when there is no
    // spawner or it has no pool. The actor is told the spawner in either case, even a null one,
    // which overwrites what a reused actor had.
    ChapterSpawner* spawner = m_Mode.Spawner.Get();
    PoolSpawner* pool = spawner ? spawner->Pool() : nullptr;
    const Engine::Ref<Engine::Object> clone =
        pool ? pool->Spawn(category, source, position, 0.0f) : GameCore::Pool().Spawn(source, position, 0.0f);
    auto& actor = clone->RequireComponent<Actor>();
    actor.SetSpawner(spawner);
    return actor;
}

// An affix tagged Actor and Fence fits an actor with both tags, but not one tagged Actor and
// Tower. An empty tag list is a subset of any list and would fit every actor, so such an affix is
// skipped, as is one whose id has no row.
void ActorFactory::EquipAffixes(Actor& actor, const std::vector<std::string>& tags) const {
    for (const ChapterAffixFactory::Picks& picks : m_AffixFactory.Affixes()) {
        const AffixData* row = m_AffixTable.FindAffixData(picks.id);
        if (row && !row->Tags.empty() && IListExtension::IsSubsetOf(row->Tags, tags)) {
            for (const std::unique_ptr<StatAffix>& affix : picks.entries) {
                affix->OnEquip(actor.Stat());
            }
        }
    }
}
