#pragma once

#include "battle/pooling/PoolSpawner.h"
#include "battle/shared/ActorSets.h"
#include "battle/shared/ActorVariable.h"
#include "battle/waves/BaseSpawner.h"
#include "engine/scene/Layers.h"
#include "support/HostTest.h"

/// A spawner with pools and no waves.
class BareSpawner final : public BaseSpawner {};

/// Where a test's unit stands, and its stats.
struct UnitSetup {
    ActorType side = ActorType::Ally;
    Engine::Vec2 position{0.0f};
    int lane = 0;
    float hp = 100.0f;
    float damage = 10.0f;
    float attackSpeed = 1.0f;
    float moveSpeed = 1.0f;
    float attackRange = 1.0f;
};

/// An empty battlefield, for small actors written as JSON:
///
///     const auto archer = Define(R"({"extends": "Test/Unit", "Health": {}, "DamageCalculator": {}})");
///     Actor& foe = SpawnUnit(archer, {.side = ActorType::Enemy, .position = {3, 0}, .hp = 20});
///
/// "Test/Unit" is one unit wide and high, starts idle, and has stats, a collider, movement, the five unit states and a
/// skeleton "Graphic"; a test adds the health, brain, finder and skills that it is about. Each animation of the rig
/// "Test/Actor" lasts half a second, and "Attack" and "Skill" raise the event "attack" half-way.
class BattleTest : public HostTest {
protected:
    BattleTest() {
        WriteContent("rigs/Test/Actor.json", R"({"animations": {
            "Idle": {"length": 0.5}, "Run": "Idle", "Die": "Idle", "Appear": "Idle", "idle": "Idle", "hit": "Idle",
            "Attack": {"length": 0.5, "events": {"attack": 0.25}}, "Skill": "Attack"}})");
        WriteContent("templates/Test/Unit.json", R"({
            "Unit": {"graphicTrans": "Graphic", "collider": "."},
            "BoxCollider": {"offset": [0, 0.5]},
            "CharacterStat": {},
            "Animation": {"animation": "Graphic"},
            "SpineGraphic": {},
            "Movement": {"movementBound": {"xLow": -10, "xHigh": 10, "yLow": -10, "yHigh": 10}},
            "Fsm": {"initStateType": "Unit_Idle_State"},
            "Unit_Idle_State": {"animation": "Idle"},
            "Unit_Run_State": {"animation": "Run", "direction": "AllyDirection"},
            "Unit_Attack_State": {},
            "Unit_Skill_State": {},
            "Unit_Dead_State": {"animation": "Die"},
            "children": {"Graphic": {"SkeletonAnimation": {"rig": "Test/Actor"}}}})");
    }

    /// A template of its own for this JSON text.
    template <class T = Actor>
    Engine::Template<T> Define(std::string_view json) {
        const std::string path = fmt::format("Test/Actor{}", ++m_Defined);
        WriteContent("templates/" + path + ".json", json);
        return Engine::Template<T>::Load(path);
    }

    static ActorSet& Allies() { return Shared<SOStorageActiveAllies>("ActiveAllies"); }
    static ActorSet& Enemies() { return Shared<SOStorageActiveEnemies>("ActiveEnemies"); }

    /// It has all five categories.
    BaseSpawner& Spawner() {
        if (!m_Spawner) {
            Register<BareSpawner>();
            m_Spawner = Make(R"({"BareSpawner": {}, "PoolSpawner": {"spawnCategories": [
                {"category": "Tower", "root": "Towers"}, {"category": "Ally", "root": "Allies"},
                {"category": "Enemy", "root": "Enemies"}, {"category": "Bullet", "root": "Bullets"},
                {"category": "Health", "root": "Bars"}]},
                "children": {"Towers": {}, "Allies": {}, "Enemies": {}, "Bullets": {}, "Bars": {}}})")
                            .RequireComponent<BaseSpawner>();
        }
        return *m_Spawner;
    }

    /// Gives the actor the stat, unbounded, if it lacks it, and sets its base.
    static void SetStat(const Actor& actor, std::string_view name, float value) {
        using Limits = std::numeric_limits<float>;
        actor.Stat().AddStat(name, 0.0f, Limits::lowest(), Limits::max());
        actor.Stat().SetBaseValue(name, value);
    }

    /// Takes a unit from its pool and enters it in the battle, on the layer and in the set of its side. It starts with
    /// the next frame. Nothing takes it out of the set again.
    Actor& SpawnUnit(const Engine::Template<Actor>& source, const UnitSetup& setup = {}) {
        const bool isEnemy = setup.side == ActorType::Enemy;
        const SpawnCategory category = isEnemy ? SpawnCategory::Enemy : SpawnCategory::Ally;
        Actor& unit = *Spawner().Pool()->Spawn(category, source, setup.position, 0.0f);
        unit.GetObject().SetLayer(Engine::Layers::Get().Find(isEnemy ? "Enemy" : "Ally").value());
        unit.SetSpawner(Spawner());
        unit.SetAI(true);
        SetStat(unit, StatKey::Hp, setup.hp);
        SetStat(unit, StatKey::Damage, setup.damage);
        SetStat(unit, StatKey::AttackSpeed, setup.attackSpeed);
        SetStat(unit, StatKey::MovementSpeed, setup.moveSpeed);
        SetStat(unit, StatKey::AttackRange, setup.attackRange);
        unit.Init(setup.side, UnitInitArgs{.NodeY = setup.lane});
        (isEnemy ? Enemies() : Allies()).Add(unit);
        return unit;
    }

private:
    int m_Defined = 0;
    Engine::Ref<BaseSpawner> m_Spawner;
};
