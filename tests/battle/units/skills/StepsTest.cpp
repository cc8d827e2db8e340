/*
 * Casts skills of a single step on a live unit and checks what the step does: wounds, announced
 * hits, bullets, movement, animation or how long it lasts. A test writes the step's components as
 * JSON, and SkillOf and MakeCaster turn them into a started unit. Perform then casts and steps to
 * the end, while tests that look into the middle of a cast call Cast and Wait themselves. Foes
 * mostly stand before the caster is made, because the step inside MakeCaster lets its finder see
 * them. A plain strike costs 10 health, and the expected wounds are built on that.
 */
#include "SkillTest.h"
#include "battle/units/bullets/Bullet2D.h"
#include "battle/units/states/UnitStates.h"
#include "engine/animation/SkeletonBone.h"
#include "engine/time/Time.h"

using Engine::Vec2;
using testing::ElementsAre;

namespace {

class StepsTest : public SkillTest {
protected:
    // PercentAdd of 1.0 adds the whole base value once more, so a Damage of 10 becomes 20. Tests
    // use this to tell base damage from final damage.
    static void DoubleStat(const Actor& actor, std::string_view name) {
        actor.Stat().AddModifier(name, std::make_shared<Core::StatModifier>(1.0f, Core::StatModType::PercentAdd),
                                 nullptr);
    }

    // Despawned bullets drop out of the list, since Spawned skips inactive clones.
    static std::vector<Bullet2D*> Bullets() {
        std::vector<Bullet2D*> bullets;
        for (const Engine::Object* object : Spawned("Test/Bullet")) {
            bullets.push_back(object->GetComponent<Bullet2D>());
        }
        return bullets;
    }
};

// The target is fixed at the cast, so the blow still lands after the foe has been moved to 8.
// Damage is doubled to 20, yet the wound is 10, because this step strikes with the base value. The
// event comes 0.25 s into Attack, between the two waits.
TEST_F(StepsTest, Melee_StrikesItsTargetAtTheEventWithBaseDamageHoweverFarItHasGot) {
    Actor& foe = MakeFoe(1.0f);
    Actor& unit = MakeCaster(SkillOf(R"("MeleeTask": {"animations": ["Attack"], "eventName": "attack"})"));
    DoubleStat(unit, StatKey::Damage);
    unit.Movement().FlipFacingDirection();
    SkillOn(unit).Cast();
    EXPECT_EQ(unit.Movement().DirectionSign(), 1.0f);
    foe.Movement().Teleport({8.0f, 0.0f});
    Wait(0.2f);
    EXPECT_EQ(Wounds(foe), 0.0f);
    Wait(0.4f);
    EXPECT_EQ(Wounds(foe), 10.0f);
    EXPECT_THAT(m_Hits, ElementsAre(7));
    EXPECT_FALSE(SkillOn(unit).IsExecuting());
}

// The Skill animation has an "attack" event of its own, which the pillar step strikes by, so the
// event's name alone must not set off the blow. The long wait after Stop shows that nothing
// arrives late either.
TEST_F(StepsTest, Melee_IgnoresEventsOfOtherAnimationsAndThoseAfterAnInterruption) {
    Actor& foe = MakeFoe(1.0f);
    Actor& unit = MakeCaster(SkillOf(R"("MeleeTask": {"animations": ["Attack"], "eventName": "attack"})"));
    SkillOn(unit).Cast();
    unit.Animation().Play("Skill", false, true);
    unit.GetObject().Find("Graphic")->RequireComponent<Engine::Skeleton>().Advance(0.3f);
    Wait(0.1f);
    SkillOn(unit).Stop();
    Wait(1.0f);
    EXPECT_EQ(Wounds(foe), 0.0f);
}

// Three animations with one blow each make 30 per cast and 60 for two. A second cast that did not
// begin the list anew would fall short of that.
TEST_F(StepsTest, Melee_PlaysItsListThroughInEveryCast) {
    Actor& foe = MakeFoe(1.0f);
    Actor& unit =
        MakeCaster(SkillOf(R"("MeleeTask": {"animations": ["Attack", "Attack", "Skill"], "eventName": "attack"})"));
    Perform(unit);
    Perform(unit);
    EXPECT_EQ(Wounds(foe), 60.0f);
}

// The unit faces left, so the foe at 3 is behind it. The first sweep takes the two nearest, at -1
// and -1.5. The second finds only the foe at -1 within range, hence 20 and 10; had the first
// sweep's targets been kept, the foe moved to -9 would be hit again.
TEST_F(StepsTest, MeleeWithoutATarget_SweepsTheNearestAheadAndForgetsThem) {
    const std::array foes{&MakeFoe(-1.0f), &MakeFoe(-1.5f), &MakeFoe(-2.0f), &MakeFoe(3.0f)};
    Actor& unit =
        MakeCaster(SkillOf(R"("MeleeTask": {"targetLayerMask": ["Enemy"], "hitRange": 3, "targetNumber": 2})"));
    unit.Movement().FlipFacingDirection();
    Perform(unit);
    foes[1]->Movement().Teleport({-9.0f, 0.0f});
    foes[2]->Movement().Teleport({-9.0f, 0.0f});
    Perform(unit);
    EXPECT_THAT((std::array{Wounds(*foes[0]), Wounds(*foes[1]), Wounds(*foes[2]), Wounds(*foes[3])}),
                ElementsAre(20.0f, 10.0f, 0.0f, 0.0f));
}

// Perform also checks that a skill whose only step is ignored still comes to its end.
TEST_F(StepsTest, IgnoredFirstStep_DoesNotStrike) {
    Actor& foe = MakeFoe(1.0f);
    Perform(MakeCaster(SkillOf(R"("MeleeTask": {"ignore": true, "targetLayerMask": ["Enemy"], "hitRange": 3})")));
    EXPECT_EQ(Wounds(foe), 0.0f);
}

// The nearest collider takes 10 * 1.5 = 15, and the one behind it the plain 10.
TEST_F(StepsTest, AreaMelee_MultipliesOnlyForTheNearestCollider) {
    Actor& near = MakeFoe(2.0f);
    Actor& far = MakeFoe(3.0f);
    Actor& unit = MakeCaster(SkillOf(R"("MeleeAoeTask": {"animation": "Attack", "eventName": "attack",
        "targetLayerMask": ["Enemy"], "hitRange": 4, "damageAOE": 1.5})"));
    Perform(unit);
    EXPECT_EQ(Wounds(near), 15.0f);
    EXPECT_EQ(Wounds(far), 10.0f);

    // The rock is now the nearest collider and uses up the multiplier, though it cannot be hurt.
    // Both foes take the plain 20: 15 + 20 = 35 and 10 + 20 = 30. If only actors counted, the near
    // foe would stand at 15 + 30 = 45.
    MakeRock(1.0f);
    SetStat(unit, StatKey::Damage, 20.0f);
    Perform(unit);
    EXPECT_EQ(Wounds(near), 35.0f);
    EXPECT_EQ(Wounds(far), 30.0f);
}

TEST_F(StepsTest, Ranged_LaunchesTheFinalDamageFromAMuzzleThatTurnsWithThePicture) {
    Actor& unit = MakeCaster(R"("Graphic": {"children": {"Muzzle": {"position": [1, 2]}}},)" +
                                 SkillOf(R"("RangeTask": {"animation": "Attack", "eventName": "attack",
        "firePoint": "Muzzle", "bulletPrefab": "Test/Bullet", "noiseAngle": [5, 10]})"),
                             {.attackRange = 5.0f});
    DoubleStat(unit, StatKey::Damage);
    unit.Movement().FlipFacingDirection();
    Perform(unit);
    ASSERT_EQ(Bullets().size(), 1u);
    Bullet2D& unaimed = *Bullets().front();
    EXPECT_EQ(unaimed.StartingPosition(), Vec2(-1.0f, 2.0f));
    // Facing left is 180 degrees, and the noise adds 5 to 10, which gives 185 to 190, or -175 to
    // -170.
    EXPECT_NEAR(Engine::AngleOf(unaimed.GetObject().WorldTransform().x), -172.5f, 2.5f);
    // Unlike the melee step, a bullet carries the final damage, with the modifier counted in.
    EXPECT_EQ(unaimed.DamageDealer().DamageSource().Value(), 20.0f);
    EXPECT_FALSE(unaimed.Target());
    // Aimed along its flight, as far as the unit reaches.
    const Vec2 reach = unaimed.TargetPosition() - unaimed.StartingPosition();
    EXPECT_NEAR(Engine::Length(reach), 5.0f, 0.01f);
    EXPECT_NEAR(Engine::AngleOf(reach), Engine::AngleOf(unaimed.GetObject().WorldTransform().x), 0.01f);
    unaimed.Despawn();

    // The extra step lets the finder see the new foe before the cast.
    Actor& foe = MakeFoe(4.0f);
    Step();
    Perform(unit);
    // The despawned bullet went back to its pool and is handed out again, so `unaimed` now
    // describes the second shot. Its start at (1, 2) shows that the unit has turned round to the
    // foe.
    ASSERT_THAT(Bullets(), ElementsAre(&unaimed));
    EXPECT_EQ(unaimed.StartingPosition(), Vec2(1.0f, 2.0f));
    EXPECT_EQ(unaimed.Target().Get(), &foe.GetObject());
    EXPECT_EQ(unaimed.TargetPosition(), foe.CenterPosition());
}

// The skill is stopped right after the cast, yet the bullets keep coming. One is out at once and
// one more after each wait, until the fourth; the repeated 4 shows that no fifth follows.
TEST_F(StepsTest, Barrage_FallsEvenlyFromTheSkyAndOutlastsItsSkill) {
    MakeMap();
    Actor& unit = MakeCaster(SkillOf(R"("RangeRandomPosition": {"bulletPrefab": "Test/Bullet", "bulletPerAttack": 4,
        "mapActor": "MapReference", "damageDealer": {"source": {"damage": 3}}})"));
    SkillOn(unit).Cast();
    SkillOn(unit).Stop();
    for (const std::size_t count : {1u, 2u, 3u, 4u, 4u}) {
        EXPECT_EQ(Bullets().size(), count);
        Wait(0.27f);
    }
    for (Bullet2D* bullet : Bullets()) {
        // The first rectangle has no width: each bullet starts at x = 6 exactly, and only its
        // height varies. The targets are spread over the map's battleBound.
        EXPECT_TRUE((Engine::Rect{{6.0f, 7.2f}, {6.0f, 9.6f}}.Contains(bullet->StartingPosition())));
        EXPECT_TRUE((Engine::Rect{{-2.0f, -1.0f}, {2.0f, 1.0f}}.Contains(bullet->TargetPosition())));
        // The step's own damage source of 3 applies here, not the unit's Damage.
        EXPECT_EQ(bullet->DamageDealer().DamageSource().Value(), 3.0f);
    }
    EXPECT_NE(Bullets()[0]->TargetPosition(), Bullets()[1]->TargetPosition());

    // The first bullet of this cast is out before the unit is destroyed, and the other three are
    // lost with it. The earlier four do not move, so they never use up their distance and are
    // still out: 4 + 1 = 5.
    SkillOn(unit).Cast();
    unit.Destroy();
    Wait(1.0f);
    EXPECT_EQ(Bullets().size(), 5u);
}

// At double speed Attack takes 0.25 s in place of 0.5, so the skill is over at 0.35 s, and the
// skeleton must be back at its normal speed. The second bullet is not yet due when the foe is
// destroyed, and is never fired.
TEST_F(StepsTest, AimedBarrage_FollowsAttackSpeedAndEndsWithItsTarget) {
    Actor& foe = MakeFoe(1.0f);
    Actor& unit = MakeCaster(SkillOf(R"("RangeRandomPosition": {"animation": "Attack", "eventName": "attack",
        "syncTimeScale": true, "bulletPrefab": "Test/Bullet", "bulletPerAttack": 2, "firePoint": "."})"));
    DoubleStat(unit, StatKey::AttackSpeed);
    SkillOn(unit).Cast();
    Wait(0.35f);
    EXPECT_FALSE(SkillOn(unit).IsExecuting());
    EXPECT_EQ(unit.GetObject().Find("Graphic")->RequireComponent<Engine::Skeleton>().State().Speed(), 1.0f);
    foe.Destroy();
    Wait(1.0f);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_EQ(Bullets().front()->TargetPosition(), Vec2(1.0f, 0.0f));
}

TEST_F(StepsTest, ShootToWall_AimsAtTheLastSegmentOfItsLane) {
    MakeFence();
    const std::string skill = SkillOf(R"(
        "PlayAnimationTask": {"skeleton": "Graphic", "animation": "Skill", "eventName": "attack",
                              "onEventTrigger": ["ShootToWall.OnShoot"]},
        "ShootToWall": {"bulletPrefab": "Test/Bullet", "firePoint": ".", "fenceActor": "FenceReference"})");
    // Lane 1 has segments at -3 and -4, and the later one is aimed at. Lane 2 has none, and the
    // aim falls back to the origin.
    for (const auto& [lane, aim] : {std::pair{1, Vec2(-4.0f, 2.0f)}, std::pair{2, Vec2(0.0f)}}) {
        Perform(MakeCaster(skill, {.lane = lane}));
        ASSERT_EQ(Bullets().size(), 1u);
        EXPECT_EQ(Bullets().front()->TargetPosition(), aim);
        Bullets().front()->Despawn();
    }
}

// The foe's near edge is at 4 - 0.5 = 3.5, and a hitRange of 1 stops the run at 2.5. WaitTask
// keeps the step going for 2 s, well after the meeting, so a repeated strike would show up in the
// wounds and hits.
TEST_F(StepsTest, Charge_RunsUntilItMeetsSomethingAndStrikesOnce) {
    Actor& foe = MakeFoe(4.0f);
    Actor& unit = MakeCaster(SkillOf(R"("WaitTask": {"duration": 2},
        "ChargeToTargetTask": {"speed": 5, "chargeAnimation": "Run", "targetLayerMask": ["Enemy"], "hitRange": 1})"));
    Perform(unit);
    EXPECT_NEAR(unit.Position().x, 2.5f, 0.1f);
    EXPECT_EQ(Wounds(foe), 10.0f);
    EXPECT_THAT(m_Hits, ElementsAre(7));

    foe.Destroy();
    // The rock has no actor to hurt but ends the run all the same. The unit goes on from 2.5 and
    // stops at 6 - 0.5 - 1 = 4.5.
    MakeRock(6.0f);
    Perform(unit);
    EXPECT_NEAR(unit.Position().x, 4.5f, 0.1f);
}

// Lane 1 has two segments, so the shared fence is struck twice with the doubled damage: 2 * 20 =
// 40. The cast at the dead fence adds neither hits nor effects, so both lists still hold just
// those of the first cast.
TEST_F(StepsTest, Pillar_StrikesTheLivingFenceOnceForEachSegmentOfItsLane) {
    Actor& fence = MakeFence();
    Actor& unit = MakeCaster(SkillOf(R"("SummonPillarFlame": {"animation": "Skill", "eventName": "attack",
        "fenceActor": "FenceReference", "impactEffect": "Test/Effect"})"),
                             {.lane = 1});
    DoubleStat(unit, StatKey::Damage);
    Perform(unit);
    EXPECT_EQ(Wounds(fence), 40.0f);
    fence.SetDead(true);
    Perform(unit);
    EXPECT_THAT(m_Hits, ElementsAre(7, 7));
    ASSERT_EQ(Spawned("Test/Effect").size(), 2u);
    EXPECT_EQ(Spawned("Test/Effect").front()->Position(), Vec2(-3.0f, 2.0f));
}

TEST_F(StepsTest, WaitingSteps_LastAsLongAsTheyAreToldTo) {
    const auto play = [](std::string_view more) {
        return fmt::format(R"("PlayAnimationTask": {{"skeleton": "Graphic", "animation": "Attack"{}}})", more);
    };
    // Steps that never end are cut off here, so this must stay above the longest finite case, 1.5
    // s.
    constexpr float forEver = 2.0f;
    const std::pair<std::string, float> cases[] = {{play(""), 0.5f},
                                                   {play(R"(, "eventName": "attack")"), 0.25f},
                                                   {play(R"(, "waitingForCompletion": false)"), 0.0f},
                                                   {play(R"(, "loop": true)"), forEver},
                                                   {R"("WaitTask": {"duration": 1.5})", 1.5f},
                                                   {R"("FacingTargetTask": {})", 0.0f},
                                                   {R"("FacingTargetTask": {"once": false})", forEver}};
    for (const auto& [step, expected] : cases) {
        Skill& skill = SkillOn(MakeCaster(SkillOf(step)));
        float seconds = 0.0f;
        // Cast runs once as the loop's start, and a step that ends within it counts as 0 s.
        for (skill.Cast(); skill.IsExecuting() && seconds < forEver; seconds += FrameTime) {
            Step();
        }
        EXPECT_NEAR(seconds, expected, 0.06f) << step;
    }
}

TEST_F(StepsTest, GroupAnimation_PlaysOnEverySkeleton) {
    Actor& unit = MakeCaster(R"("Mount": {"SkeletonAnimation": {"rig": "Test/Actor"}},)" + SkillOf(R"(
        "PlayGroupAnimationTask": {"skeleton": "Graphic", "skeletons": ["Graphic", "Mount"], "animation": "Skill"})"));
    Perform(unit);
    // Mount has a skeleton apart from the unit's main one, so it shows "Skill" only if the step
    // reached the whole list.
    const auto* played = unit.GetObject().Find("Mount")->RequireComponent<Engine::Skeleton>().State().Current();
    EXPECT_TRUE(played && played->Name() == "Skill" && played->isComplete);
}

// Leaving the attack state breaks off the skill while its step is still running. The second round
// shows that the caster can cast again after that.
TEST_F(StepsTest, ChangeState_MayBreakOffItsOwnSkill) {
    Actor& unit = MakeCaster(SkillOf(R"("ChangeStateTask": {"stateType": "Unit_Run_State"})"));
    for (int cast = 0; cast < 2; ++cast) {
        unit.Fsm().ChangeState<Unit_Attack_State>();
        ASSERT_TRUE(unit.SkillCaster().CastSkillById(7));
        Step(2);
        EXPECT_TRUE(unit.Fsm().IsCurrentState<Unit_Run_State>());
        EXPECT_FALSE(unit.SkillCaster().IsExecuting());
        EXPECT_TRUE(unit.AI());
    }
}

// Both tasks belong to one step, so the wait of 0.5 s sets how long the aim holds. At 0.4 s the
// bone is on the foe, and at 0.6 s it is back at the unit's root.
TEST_F(StepsTest, Aim_HoldsTheBoneOnTheTargetUntilItsGroupEnds) {
    Actor& foe = MakeFoe(1.0f);
    Actor& unit = MakeCaster(R"("Graphic": {"children": {"Aim": {"SkeletonBone": {"bone": "root"}}}},)" +
                             SkillOf(R"("WaitTask": {"duration": 0.5}, "SetAimToTargetTask": {"aimBone": "Aim"})"));
    const Engine::Object& aim = *unit.GetObject().Find("Graphic/Aim");
    SkillOn(unit).Cast();
    Wait(0.4f);
    EXPECT_EQ(aim.Position(), foe.Position());
    Wait(0.2f);
    EXPECT_EQ(aim.Position(), unit.Position());
}

// With the time scale at 0, the pulse can only advance by frames or unscaled time. It starts at
// the maximum and turns at 0.5; these quarters are exact as floats, so they can be compared
// without a tolerance.
TEST_F(StepsTest, PingPong_PulsesBetweenItsEndsAlsoInAPause) {
    Engine::Time::SetScale(0.0f);
    const Engine::Object& object = Make(R"({"PingPong": {"min": 0.5, "max": 1, "step": 0.25}})");
    std::vector<float> scales;
    Step();
    for (int frame = 0; frame < 5; ++frame) {
        scales.push_back(object.LocalScale().x);
        Step();
    }
    EXPECT_THAT(scales, ElementsAre(1.0f, 0.75f, 0.5f, 0.75f, 1.0f));
}

} // namespace
