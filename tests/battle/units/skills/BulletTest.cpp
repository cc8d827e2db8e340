/*
 * Tests bullets in flight: what they strike on contact, how their movements steer and end, and
 * what happens when they go back to a pool or have none. Shoot defines a template from extra JSON
 * keys, spawns it from the pool and hands it to Start, which sets owner, target layer, aim and
 * damage before launching. The tests then advance frames and compare positions, wounds, spawned
 * effects and whether the bullet is still active.
 */
#include "SkillTest.h"
#include "battle/units/bullets/BulletMovements.h"
#include "engine/time/Time.h"

using Engine::Vec2;

namespace {

class BulletTest : public SkillTest {
protected:
    /// A "Test/Bullet" with these further keys and a blow of 7, on its way from (0, 0.5).
    Bullet2D& Shoot(std::string_view keys, Vec2 aim = {}) {
        const auto source = Define<Bullet2D>(fmt::format(R"({{"extends": "Test/Bullet", {}}})", keys));
        return Start(*Spawner().Pool()->Spawn(SpawnCategory::Bullet, source, {0.0f, 0.5f}, 0.0f), aim);
    }

    // Kept apart from Shoot so that a bullet taken from the pool again can be launched the same
    // way. All that the flight depends on is set before StartBullet.
    Bullet2D& Start(Bullet2D& bullet, Vec2 aim) {
        bullet.SetOwner(m_Owner);
        bullet.SetTargetLayer(Engine::LayerMask::Of(Engine::Layers::Get().Find("Enemy").value()));
        bullet.SetTargetPosition(aim);
        bullet.DamageDealer().DamageSource().SetValue(7.0f);
        bullet.StartBullet();
        return bullet;
    }

    // A bullet that has returned to its pool still exists but is inactive, so a reference to it
    // stays usable after the flight.
    static bool IsFlying(const Bullet2D& bullet) { return bullet.GetObject().IsActive(); }

    static void ExpectAt(const Bullet2D& bullet, Vec2 position) {
        const Vec2 actual = bullet.GetObject().Position();
        EXPECT_LT(Engine::Distance(actual, position), 0.05f) << actual.x << ", " << actual.y;
    }

    Actor& m_Owner = MakeCaster("", {.attackRange = 9.0f});
};

TEST_F(BulletTest, Contact_StrikesAsManyOfTheTargetLayerAsItMay) {
    struct Case {
        std::string_view fields;
        std::array<float, 3> wounds;
    };
    // At speed 30 the bullet passes the foes at 2, 4 and 6 within 0.2 s. Turning off
    // "destroyOnImpact" alone does not allow a second victim; that takes "targetNumber". The last
    // two cases never wound, yet their bullets have to end as well.
    for (const Case& each :
         {Case{"", {7.0f, 0.0f, 0.0f}}, Case{R"("destroyOnImpact": false)", {7.0f, 0.0f, 0.0f}},
          Case{R"("destroyOnImpact": false, "targetNumber": 2)", {7.0f, 7.0f, 0.0f}},
          Case{R"("dealDamageOnContact": false)", {}}, Case{R"("requireInsideCollider": true, "collider": ".")", {}}}) {
        const std::array foes{&MakeFoe(2.0f), &MakeFoe(4.0f), &MakeFoe(6.0f)};
        const Bullet2D& bullet =
            Shoot(fmt::format(R"("Bullet2D": {{{}}}, "MoveStraightForward": {{"speed": 30}})", each.fields));
        Wait(1.0f);
        EXPECT_EQ((std::array{Wounds(*foes[0]), Wounds(*foes[1]), Wounds(*foes[2])}), each.wounds) << each.fields;
        EXPECT_FALSE(IsFlying(bullet));
        // The foes of this case must be gone before the next three are placed on the same spots.
        std::ranges::for_each(foes, &Actor::Destroy);
    }
    EXPECT_EQ(Wounds(m_Owner), 0.0f);
}

TEST_F(BulletTest, FailedBlow_StillSpendsTheBulletButShowsNoImpact) {
    Actor& foe = MakeFoe(2.0f);
    int touches = 0;
    for (const bool isInvincible : {true, false}) {
        foe.Health().SetInvincible(isInvincible);
        Bullet2D& bullet =
            Shoot(R"("Bullet2D": {"impactEffect": "Test/Effect"}, "MoveStraightForward": {"speed": 10})");
        // Counts touches whether or not the blow wounds, so the invincible foe counts too: two
        // touches, but one impact effect.
        bullet.OnHitTarget = Engine::Unowned([&](Bullet2D&, Actor&) { ++touches; });
        Wait(0.3f);
        EXPECT_FALSE(IsFlying(bullet));
    }
    EXPECT_EQ(touches, 2);
    ASSERT_EQ(Spawned("Test/Effect").size(), 1u);
    EXPECT_EQ(Spawned("Test/Effect").front()->Position(), foe.CenterPosition());
}

TEST_F(BulletTest, BulletWithoutAPool_IsDestroyedAndStrikesOnlyOnceMeanwhile) {
    m_Owner.SetSpawner(nullptr);
    // Both foes stand on the same spot, so the bullet meets them together. The sum of 7 proves
    // that one was struck, whichever it was.
    const Actor& first = MakeFoe(2.0f);
    const Actor& second = MakeFoe(2.0f);
    const Engine::Ref<Bullet2D> bullet = Shoot(R"("MoveStraightForward": {"speed": 10})");
    Wait(0.3f);
    // The reference turns false because the object was destroyed; a pooled bullet would merely be
    // inactive.
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Wounds(first) + Wounds(second), 7.0f);
}

TEST_F(BulletTest, SpeedModifier_LastsForOneFlight) {
    Bullet2D& bullet = Shoot(R"("Bullet2D": {"maxDistance": 3}, "MoveStraightForward": {"speed": 2})");
    bullet.RequireComponent<MoveStraightForward>().AddSpeedModifier(
        std::make_shared<Core::StatModifier>(2.0f, Core::StatModType::Flat));
    Step(30);
    // Speed 2 plus the flat 2 makes 4, so 30 frames, or half a second, cover 2 units. Twenty more
    // would bring it to 3.3, past "maxDistance".
    ExpectAt(bullet, {2.0f, 0.5f});
    Step(20);
    ASSERT_FALSE(IsFlying(bullet));

    Engine::ObjectPool::Of(bullet.GetObject())->Spawn({.position = Vec2(0.0f)});
    Start(bullet, {});
    Step(30);
    // The same bullet covers just 1 unit in 30 frames, so the modifier did not outlast its first
    // flight.
    ExpectAt(bullet, {1.0f, 0.0f});
}

TEST_F(BulletTest, StraightShot_FliesAtTheBodyOfItsOwnersTargetElseAtItsAim) {
    constexpr std::string_view straight =
        R"("MoveStraightToTarget": {"speed": 4, "lookAt": true}, "Bullet2D": {"maxDistance": 5})";
    const Bullet2D& aimed = Shoot(straight, {0.0f, 9.0f});
    // The aim equals the starting point and gives no direction, so the bullet has to fall back to
    // flying right.
    const Bullet2D& bornOnItsAim = Shoot(straight, {0.0f, 0.5f});
    Wait(0.25f);
    ExpectAt(aimed, {0.0f, 1.5f});
    EXPECT_NEAR(aimed.GetObject().Rotation(), 90.0f, 0.01f);
    ExpectAt(bornOnItsAim, {1.0f, 0.5f});
    // 1.35 s at speed 4 make 5.4 units, beyond the limit of 5.
    Wait(1.1f);
    ASSERT_FALSE(IsFlying(bornOnItsAim));

    // Like a soldier of the game, it stands on its feet below a collider that covers its body only.
    const auto standing = Define<Actor>(R"({"extends": "Test/Caster", "Unit": {"height": 1.2},
        "BoxCollider": {"size": [0.6, 0.7], "offset": [0, 0.75]}})");
    const Actor& foe = SpawnUnit(standing, {.side = ActorType::Enemy, .position = {4.0f, 0.0f}});
    Step();
    const Bullet2D& redirected = Shoot(straight, {0.0f, 9.0f});
    Wait(0.25f);
    // Its own aim would have taken it up to (0, 1.5). With a foe in the owner's range it is
    // instead one unit along and barely raised, heading for the body.
    ExpectAt(redirected, {1.0f, 0.53f});
    Wait(1.0f);
    EXPECT_FALSE(IsFlying(redirected));
    EXPECT_EQ(Wounds(foe), 7.0f);
}

TEST_F(BulletTest, Arc_PeaksHalfwayHoldsItsTiltInAPauseAndLandsAfterASecond) {
    const Bullet2D& bullet = Shoot(R"("MoveParabolicPosition": {"onReachTarget": ["Bullet2D.CreateImpactEffect"]},
                 "Bullet2D": {"impactEffect": "Test/Effect"})",
                                   {-10.0f, 0.1f});
    Step(30);
    // Halfway between (0, 0.5) and (-10, 0.1) lies (-5, 0.3); the arc stands 1 above that.
    ExpectAt(bullet, {-5.0f, 1.3f});
    Step(15);
    const float tilt = bullet.GetObject().Rotation();
    Engine::Time::SetScale(0.0f);
    Step(5);
    EXPECT_EQ(bullet.GetObject().Rotation(), tilt);
    Engine::Time::SetScale(1.0f);
    // 30 + 15 + 16 = 61 frames, just over a second. The five paused frames do not count.
    Step(16);
    EXPECT_FALSE(IsFlying(bullet));
    ASSERT_EQ(Spawned("Test/Effect").size(), 1u);
    EXPECT_EQ(Spawned("Test/Effect").front()->Position(), Vec2(-10.0f, 0.1f));
}

TEST_F(BulletTest, Flights_EndOnTime) {
    struct Case {
        std::string_view movement;
        Vec2 aim;
        float seconds;
    };
    // The first target lies straight above the start and ends the arc at once. The third case
    // needs 5 / 10 = 0.5 s plus its delay of 0.2. The tolerance below allows for about two frames.
    for (const Case& each : {Case{R"("MoveParabolicPosition": {})", {0.0f, 5.0f}, 0.0f},
                             Case{R"("MoveParabolicPosition": {"despawnTime": 0.4})", {5.0f, 0.0f}, 0.4f},
                             Case{R"("MoveToTargetPosition": {"speed": 10, "delay": 0.2})", {5.0f, 0.5f}, 0.7f},
                             Case{R"("MoveToTargetPosition": {"isSpeed": false, "duration": 0.3})", {5.0f, 0.5f}, 0.3f},
                             Case{R"("Bullet2D": {"maxDistance": 0})", {}, 0.0f}}) {
        const Bullet2D& bullet = Shoot(each.movement, each.aim);
        float seconds = 0.0f;
        // The limit of 2 s keeps a bullet that never ends from hanging the test.
        for (; IsFlying(bullet) && seconds < 2.0f; seconds += FrameTime) {
            Step();
        }
        EXPECT_NEAR(seconds, each.seconds, 0.04f) << each.movement;
    }
}

TEST_F(BulletTest, Explosion_DealsItsOwnersDamageAroundTheLandingPoint) {
    const std::array foes{&MakeFoe(4.0f), &MakeFoe(5.5f), &MakeFoe(8.0f)};
    // Without a collider the bullet cannot wound by contact, so the wounds come from the explosion
    // alone.
    const Bullet2D& bullet = Shoot(R"("CircleCollider": null, "Bullet2D": {"aimTarget": "."},
        "MoveToTargetPosition": {"speed": 10, "onComplete": ["BulletTriggerOnExplode.OnTrigger"]},
        "BulletTriggerOnExplode": {"targetLayerMask": ["Enemy"], "radius": 1},
        "AimTarget": {"aimTransform": "Marker", "lockPosition": true}, "children": {"Marker": {"active": false}})",
                                   {5.0f, 0.5f});
    const Engine::Object& marker = *bullet.GetObject().Find("Marker");
    Wait(0.3f);
    EXPECT_TRUE(marker.IsActive());
    // The bullet is only about 3 units along, but its locked marker already stands at the landing
    // point.
    EXPECT_NEAR(marker.Position().x, 5.0f, 0.01f);
    Wait(0.3f);
    EXPECT_FALSE(marker.IsActive());
    // A radius of 1 around x = 5 reaches the foes at 4 and 5.5 but not the one at 8. The wounds
    // are 10, not the 7 that Start gave the bullet.
    EXPECT_THAT((std::array{Wounds(*foes[0]), Wounds(*foes[1]), Wounds(*foes[2])}),
                testing::ElementsAre(10.0f, 10.0f, 0.0f));
}

} // namespace
