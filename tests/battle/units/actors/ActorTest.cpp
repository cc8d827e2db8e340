/*
 * Spawns actors from templates, steps the game and reads back what they became: what an actor
 * answers when it has none of its parts, who holds its health display, what destroying it leaves
 * behind, and how its hit flash runs. SpawnUnit takes bodies from a pool, so several checks
 * destroy a unit and spawn again to see that nothing of the first life carries over. Spawning
 * alone does not start a unit; that takes the next Step, and some calls here come before it on
 * purpose.
 */
#include "battle/units/actors/SpineGraphic.h"
#include "battle/units/hud/HealthHud.h"
#include "battle/units/states/UnitStates.h"
#include "engine/time/Time.h"
#include "support/BattleTest.h"

using Engine::Ref;
using Engine::Vec2;

namespace {

class ActorTest : public BattleTest {
protected:
    ActorTest() {
        WriteContent("templates/Test/Hud.json", R"({"PositionConstraint": {}, "HealthHud": {"constraint": "."}})");
    }

    // The display is held to "Head", 2 above the unit's feet, so a unit at (1, 0) must show it at
    // (1, 2).
    Engine::Template<Actor> WithHud() {
        return Define(R"({"extends": "Test/Unit", "Unit": {"healthBar": "Test/Hud", "healthTrans": "Head"},
                          "children": {"Head": {"position": [0, 2]}}})");
    }
};

TEST_F(ActorTest, WithoutParts_AnswersThroughStandIns) {
    Actor& actor = Make(R"({"Actor": {"height": 3}, "position": [2, 1]})").RequireComponent<Actor>();
    Step(2);

    // The 7 is the default for an unknown stat, yet an actor without stats answers 0.
    EXPECT_EQ(actor.Stat().GetValue(StatKey::Hp, 7), 0);
    EXPECT_FALSE(actor.Fsm().ChangeState<Unit_Run_State>());
    EXPECT_FALSE(actor.Movement().MoveDirection({1, 0}));
    EXPECT_EQ(&actor.HealthTrans(), &actor.GetObject());
    // The centre is half the height above the position, 1 + 3 / 2 = 2.5, and the front is 0.5 to
    // the left of it, 2 - 0.5 = 1.5.
    EXPECT_EQ(actor.CenterPosition(), Vec2(2, 2.5f));
    EXPECT_EQ(actor.FrontPosition(), Vec2(1.5f, 1));
}

TEST_F(ActorTest, HealthDisplay_FollowsItsActorAndPassesOnToTheNext) {
    Actor& first = SpawnUnit(WithHud(), {.position = {1, 0}});
    const Ref<HealthHud> hud = first.HealthHud();
    EXPECT_EQ(hud->GetObject().Position(), Vec2(1, 2));

    first.Destroy();
    EXPECT_FALSE(hud->GetObject().IsActive());
    const Actor& second = SpawnUnit(WithHud(), {.position = {5, 0}});
    // The first actor is already gone and its display belongs to the second, so destroying it
    // again must not switch that display off.
    first.Destroy();
    Step();

    EXPECT_EQ(second.HealthHud(), hud);
    EXPECT_TRUE(hud->GetObject().IsActive());
    EXPECT_EQ(hud->GetObject().Position(), Vec2(5, 2));
}

TEST_F(ActorTest, Destroy_GoesByTypeAndSpawner) {
    const auto source = Define(R"({"Actor": {}})");
    const auto destroyed = [&](ActorType type, Ref<BaseSpawner> spawner) {
        const Ref<Actor> actor = GameCore::Pool().Spawn(source);
        actor->SetSpawner(spawner);
        actor->Init(type);
        actor->Destroy();
        Step();
        return actor;
    };

    // A fence stays in the scene, a hero with a spawner is only switched off for reuse, and an
    // ally without one is really destroyed, which empties the reference.
    EXPECT_TRUE(destroyed(ActorType::Fence, Spawner())->GetObject().IsActive());
    EXPECT_FALSE(destroyed(ActorType::Hero, Spawner())->GetObject().IsActive());
    EXPECT_FALSE(destroyed(ActorType::Ally, nullptr));
}

TEST_F(ActorTest, UsedPooledAndDestroyedBeforeItsStart_ComesToNoHarm) {
    const auto source = Define(R"({"extends": "Test/Unit", "Health": {}})");
    Spawner();
    // Counted after the spawner is made, so that only lines logged by the calls below would change
    // the number.
    const std::size_t logged = LogLines().size();

    Actor& unit = SpawnUnit(source);
    unit.Health().Damage(30, DamageType::PHYSICAL);
    unit.Graphic().FlashColor(0.1f, 1);
    unit.Movement().LookAt({-1, 0});
    EXPECT_FALSE(unit.Fsm().IsCurrentState<Unit_Idle_State>());
    unit.Destroy();
    // The pool must hand back the same body, or the checks below would say nothing about leftovers
    // such as the 30 damage.
    ASSERT_EQ(&SpawnUnit(source), &unit);
    Step();
    EXPECT_TRUE(unit.Fsm().IsCurrentState<Unit_Idle_State>());
    EXPECT_EQ(unit.Health().CurrentHealth(), 100);
    EXPECT_EQ(LogLines().size(), logged);

    SpawnUnit(source);
    ChangeScene();
}

TEST_F(ActorTest, Flash_RisesInGameTimeRestartsAtEachHitAndEndsClear) {
    const Actor& unit = SpawnUnit(Define(R"({"extends": "Test/Unit"})"));
    const auto& skeleton = unit.GraphicTrans().RequireComponent<Engine::SkeletonAnimation>();
    Step();

    unit.Graphic().FlashColor(1, 1);
    Wait(0.5f);
    EXPECT_NEAR(skeleton.FlashAmount(), 0.5f, 0.02f);

    // The second flash begins again from 0 instead of going on from 0.5. At half speed 1.5 s of
    // waiting are 0.75 s of game time, and one more second brings 1.25 s, past the flash's length
    // of 1.
    unit.Graphic().FlashColor(1, 1);
    Engine::Time::SetScale(0.5f);
    Wait(1.5f);
    EXPECT_NEAR(skeleton.FlashAmount(), 0.75f, 0.02f);
    Wait(1);
    EXPECT_EQ(skeleton.FlashAmount(), 0);
}

} // namespace
