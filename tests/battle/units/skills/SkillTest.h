#pragma once

#include "battle/units/skills/Skill.h"
#include "engine/scene/World.h"
#include "framework/events/CombatEvents.h"
#include "support/BattleTest.h"

/// Units with skills, and targets for them.
///
/// "Test/Caster" is a "Test/Unit" that can be hurt and finds enemies ahead within its "AttackRange". "Test/Bullet" is a
/// small trigger that lasts 20 units and has no movement, and "Test/Effect" an empty object.
class SkillTest : public BattleTest {
protected:
    SkillTest() {
        WriteContent("templates/Test/Caster.json", R"({"extends": "Test/Unit",
            "Health": {}, "DamageCalculator": {}, "SkillCaster": {},
            "TargetFinder": {"startQuery": "SingleRaycastTargetQuery", "scanTargetPeriod": 0},
            "SingleRaycastTargetQuery": {"direction": "AllyDirection", "targetLayer": {"constant": ["Enemy"]}}})");
        WriteContent("templates/Test/Bullet.json", R"({"layer": "Bullet",
            "Bullet2D": {"maxDistance": 20}, "CircleCollider": {"radius": 0.1, "isTrigger": true}})");
        WriteContent("templates/Test/Effect.json", "{}");
        GameCore::Event().Subscribe(this, &SkillTest::OnHit);
    }

    /// `children` is the inside of that key.
    Engine::Template<Actor> DefineCaster(std::string_view children) {
        return Define(fmt::format(R"({{"extends": "Test/Caster", "children": {{{}}}}})", children));
    }

    /// It has started.
    Actor& MakeCaster(std::string_view children, const UnitSetup& setup = {}) {
        Actor& caster = SpawnUnit(DefineCaster(children), setup);
        Step();
        return caster;
    }

    /// The child "Skill", with the id 7, whose only step has these components.
    static std::string SkillOf(std::string_view step) {
        return fmt::format(
            R"("Skill": {{"MultiTaskSkill": {{"id": 7}}, "TaskRunner": {{}}, "children": {{"Step": {{{}}}}}}})", step);
    }

    static Skill& SkillOn(const Actor& caster, std::string_view child = "Skill") {
        return caster.GetObject().Find(child)->RequireComponent<Skill>();
    }

    /// Casts the skill, and waits for its end, which must come.
    void Perform(const Actor& caster) {
        Skill& skill = SkillOn(caster);
        ASSERT_TRUE(skill.CanCast());
        caster.Animation().Play("Idle", true, false);
        skill.Cast();
        for (int frame = 0; frame < 600 && skill.IsExecuting(); ++frame) {
            Step();
        }
        EXPECT_FALSE(skill.IsExecuting());
        Step();
    }

    /// It has 100 health, is one unit wide, and does nothing.
    Actor& MakeFoe(float x, int lane = 0) {
        return SpawnUnit(Engine::Template<Actor>::Load("Test/Caster"),
                         {.side = ActorType::Enemy, .position = {x, 2.0f * static_cast<float>(lane)}, .lane = lane});
    }

    /// In the way like a foe, but no actor.
    void MakeRock(float x) { Make(R"({"layer": "Enemy", "BoxCollider": {}})", {.position = Engine::Vec2(x, 0.5f)}); }

    /// The shared fence, with 100 health. Its segments stand at (-3, 0) on lane 0, and at (-3, 2) and (-4, 2) on
    /// lane 1.
    Actor& MakeFence() {
        Actor& fence = Make(R"({"Actor": {}, "Health": {}, "DamageCalculator": {}, "children": {
            "A": {"FenceNode": {"y": 0}, "position": [-3, 0]}, "B": {"FenceNode": {"y": 1}, "position": [-3, 2]},
            "C": {"FenceNode": {"y": 1}, "position": [-4, 2]}}})")
                           .RequireComponent<Actor>();
        fence.Health().SetMaxHealth(100.0f);
        Shared<ActorVariable>("FenceReference").SetValue(fence);
        return fence;
    }

    void MakeMap() {
        Shared<ActorVariable>("MapReference")
            .SetValue(Make(R"({"Map": {
            "mapBound": {"xLow": -5, "xHigh": 5, "yLow": -9, "yHigh": 9},
            "battleBound": {"xLow": -2, "xHigh": 2, "yLow": -1, "yHigh": 1},
            "fenceTrans": ".", "heroTrans": ".", "ultimateTrans": "Anchor"},
            "children": {"Anchor": {"position": [3, 0.5]}}})")
                          .RequireComponent<Actor>());
    }

    /// The clones of that template that are out of their pool.
    static std::vector<Engine::Object*> Spawned(std::string_view path) {
        const Engine::Object& source = Engine::Template<>::Load(path).Root();
        std::vector<Engine::Object*> clones;
        for (const Engine::Component* component : Engine::World::Get().FindAll<Engine::Component>()) {
            Engine::Object& object = component->GetObject();
            const Engine::ObjectPool* pool = Engine::ObjectPool::Of(object);
            if (pool && &pool->Source() == &source && object.IsActive() && std::ranges::count(clones, &object) == 0) {
                clones.push_back(&object);
            }
        }
        return clones;
    }

    static float Wounds(const Actor& actor) { return actor.Health().MaxHealth() - actor.Health().CurrentHealth(); }

    /// The skill's id for each hit that a step has announced.
    std::vector<int> m_Hits;

private:
    void OnHit(const HittedSkillEventArgs& hit) { m_Hits.push_back(hit.SkillId); }
};
