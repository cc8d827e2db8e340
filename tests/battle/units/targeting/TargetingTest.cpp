/*
 * Checks how a unit's finder picks and keeps its target with the closest-target query and the ray
 * query, and how an aim marker follows a point or a target. The closest query reads the shared
 * ActiveEnemies list, while the ray looks for colliders on the Enemy layer; MakeEnemy serves both.
 * The finder scans by a period, so tests step through NextTarget before they read a target.
 */
#include "battle/units/CombatTest.h"
#include "battle/units/targeting/AimTarget.h"
#include "battle/units/targeting/ClosestTargetQuery.h"
#include "battle/units/targeting/SingleRaycastTargetQuery.h"

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

class TargetingTest : public CombatTest {
protected:
    /// An ally at the origin that reaches 4 units and has both queries.
    Actor& MakeSeeker(std::string_view startQuery) {
        // `startQuery` goes into the JSON as it is, so a name must bring its own quotes, and null
        // stands bare. The ray query sits on a child, from where the finder must gather it.
        Actor& seeker = MakeFighter({}, fmt::format(R"("TargetFinder": {{"startQuery": {}}},
            "ClosestTargetQuery": {{"activeEnemies": "ActiveEnemies", "cooldown": 1, "tagFilter": "Boss"}},
            "children": {{"Eye": {{"SingleRaycastTargetQuery":
                {{"direction": "AllyDirection", "targetLayer": {{"constant": ["Enemy"]}}}}}}}})",
                                                    startQuery));
        // The ray starts at the seeker and looks for the Enemy layer, on which fighters are found,
        // so the seeker itself must be off that layer.
        seeker.GetObject().SetLayer(Layers::Default);
        GiveStat(seeker, StatKey::AttackRange, 4.0f);
        return seeker;
    }

    Actor& MakeEnemy(Vec2 position) {
        Actor& enemy = MakeFighter(position);
        Assets::Get().Load<SOStorageActiveEnemies>("ActiveEnemies").Add(enemy);
        return enemy;
    }

    /// The target once the finder has scanned again.
    Actor* NextTarget(const Actor& seeker) {
        // Just over one scan period: the first test sees the old target after 12 steps and the new
        // one by 14.
        Step(13);
        return seeker.TargetFinder().CurrentTarget().Get();
    }
};

TEST_F(TargetingTest, Finder_ScansAtOnceAndThenByItsPeriod_KeepingADeadTargetMeanwhile) {
    ITargetFinder& finder = MakeSeeker(R"("ClosestTargetQuery")").TargetFinder();
    Actor& first = MakeEnemy({1.0f, 0.0f});
    Actor& second = MakeEnemy({2.0f, 0.0f});
    // Clearing makes the finder scan in the very next step. The first enemy then dies, but stays
    // the target until the period has run out.
    finder.Clear();
    Step();
    first.SetDead(true);
    Step(11);
    EXPECT_EQ(finder.CurrentTarget().Get(), &first);
    Step(2);
    EXPECT_EQ(finder.CurrentTarget().Get(), &second);

    finder.SetUpdatingTarget(false);
    finder.Clear();
    // More than two periods pass, so a scan that was still running would have found the second
    // enemy.
    Step(30);
    EXPECT_FALSE(finder.CurrentTarget());
}

TEST_F(TargetingTest, ClosestQuery_IgnoresLanes_PrefersTheEarlier_AndObeysItsTagFilter) {
    Actor& seeker = MakeSeeker(R"("ClosestTargetQuery")");
    // This one would be the nearest, but it is gone before the first scan and must not be picked.
    Destroy(MakeEnemy({0.5f, 0.0f}).GetObject());
    Actor& boss = MakeEnemy({2.0f, 0.0f});
    boss.GetObject().SetTag("Boss");
    // Its true distance is about 6.1, beyond the reach of 4, but without the lanes it is 1. That
    // ties with the enemy made next, and the earlier one wins.
    Actor& otherLane = MakeEnemy({-1.0f, 6.0f});
    MakeEnemy({1.0f, 0.0f});
    EXPECT_EQ(NextTarget(seeker), &otherLane);

    seeker.RequireComponent<ClosestTargetQuery>().SetUsingTagFilter(true);
    // Without this the cooldown of 1 s would hold the old target through the next scan.
    seeker.TargetFinder().ForceUpdateTarget();
    EXPECT_EQ(NextTarget(seeker), &boss);
}

// The far enemy is chosen while it is alone. The nearer one is passed over by the next scan and
// taken only when the cooldown is over.
TEST_F(TargetingTest, ClosestQuery_KeepsItsTargetThroughTheCooldown_UnlessItIsDespawned) {
    Actor& seeker = MakeSeeker(R"("ClosestTargetQuery")");
    Actor& far = MakeEnemy({3.0f, 0.0f});
    Step();
    Actor& near = MakeEnemy({1.0f, 0.0f});
    EXPECT_EQ(NextTarget(seeker), &far);
    Wait(1.0f);
    EXPECT_EQ(NextTarget(seeker), &near);

    // A despawned target is replaced at once, although the cooldown has not run out.
    near.GetObject().SetActive(false);
    seeker.TargetFinder().UpdateTarget();
    EXPECT_EQ(seeker.TargetFinder().CurrentTarget().Get(), &far);
}

TEST_F(TargetingTest, RayQuery_ReachesAsFarAsAtItsStart_AndHoldsItsTargetUntilDeath) {
    Actor& seeker = MakeSeeker(R"("SingleRaycastTargetQuery")");
    // Neither of these may be found: the first stands above the ray and the second behind the
    // seeker.
    MakeEnemy({1.0f, 1.6f});
    MakeEnemy({-1.0f, 0.0f});
    Actor& first = MakeEnemy({4.5f, 0.0f});
    // The query takes its reach of 4 in this step. The later rise to 9 does not count, or the
    // enemy at 4.5 would be found.
    Step();
    seeker.Stat().SetBaseValue(StatKey::AttackRange, 9.0f);
    EXPECT_EQ(NextTarget(seeker), nullptr);

    // The centre is still beyond 4, but the collider's near edge is within reach.
    first.GetObject().SetPosition({4.2f, 0.0f});
    EXPECT_EQ(NextTarget(seeker), &first);
    // A living target is held even far out of reach and with another enemy closer.
    first.GetObject().SetPosition({20.0f, 0.0f});
    Actor& second = MakeEnemy({2.0f, 0.0f});
    EXPECT_EQ(NextTarget(seeker), &first);

    // The rock is on the right layer but has no actor, so it blocks the ray and hides the second
    // enemy until it is switched off.
    Object& rock = Make(R"({"layer": "Enemy", "position": [1, 0.5], "CircleCollider": {}})");
    first.SetDead(true);
    EXPECT_EQ(NextTarget(seeker), nullptr);
    rock.SetActive(false);
    EXPECT_EQ(NextTarget(seeker), &second);
}

TEST_F(TargetingTest, FinderWithoutAStartQuery_FindsNothingUntilItIsChanged) {
    Actor& seeker = MakeSeeker("null");
    Actor& enemy = MakeEnemy({1.0f, 0.0f});
    // The seeker has not started yet, so its queries are still unknown to the finder. After the
    // steps in NextTarget the same call succeeds.
    EXPECT_FALSE(seeker.TargetFinder().ChangeQuery<ClosestTargetQuery>());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Can't find QueryQuery of type: ClosestTargetQuery")));
    EXPECT_EQ(NextTarget(seeker), nullptr);

    EXPECT_TRUE(seeker.TargetFinder().ChangeQuery<ClosestTargetQuery>());
    EXPECT_FALSE(seeker.TargetFinder().ChangeQuery<ClosestTargetQuery>());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("ClosestTargetQuery but it's already the active Query.")));
    EXPECT_EQ(NextTarget(seeker), &enemy);
}

TEST_F(TargetingTest, TemplateWithAMissingOrDoubledQuery_IsRefused) {
    EXPECT_THAT([&] { Make(R"({"TargetFinder": {"startQuery": "ClosestTargetQuery"}})"); },
                FailsWith("the start query ClosestTargetQuery is not on or below"));
    EXPECT_THAT(
        [&] { Make(R"({"TargetFinder": {}, "SingleRaycastTargetQuery": {}, "SingleRaycastTargetQuery#b": {}})"); },
        FailsWith("more than one SingleRaycastTargetQuery"));
}

TEST_F(TargetingTest, AimMarker_StaysAtItsPointOnlyWhenLocked) {
    for (const bool locked : {true, false}) {
        Object& bullet = Make(fmt::format(R"({{"AimTarget": {{"aimTransform": "Marker", "lockPosition": {}}},
            "children": {{"Marker": {{"active": false}}}}}})",
                                          locked));
        const Object& marker = bullet.Child(0);
        // Setting a position also shows the marker, which starts inactive.
        bullet.RequireComponent<AimTarget>().SetAimPosition({3.0f, 0.0f});
        bullet.SetPosition({1.0f, 0.0f});
        Step();
        EXPECT_TRUE(marker.IsActive());
        // The bullet moves by 1 after aiming at 3. A locked marker stays at 3, and an unlocked one
        // is carried along to 4.
        EXPECT_EQ(marker.Position().x, locked ? 3.0f : 4.0f);
    }
}

TEST_F(TargetingTest, AimMarker_RidesOnItsTarget_AndMayEndWithIt) {
    Object& bullet = Make(R"({"AimTarget": {"aimTransform": "Marker"}, "children": {"Marker": {"position": [0, 1]}}})");
    const Object& marker = bullet.Child(0);
    AimTarget& aim = bullet.RequireComponent<AimTarget>();
    Object& target = MakeEnemy({5.0f, 0.0f}).GetObject();
    aim.SetAimParent(target);
    // The marker keeps its own offset of (0, 1) on the target: (5, 0) + (0, 1).
    EXPECT_EQ(marker.Position(), Vec2(5.0f, 1.0f));
    aim.ResetAim();
    EXPECT_FALSE(marker.IsActive());

    // The marker may go with the target, so it is not read after this; ResetAim must still cope
    // with a second call.
    Destroy(target);
    Step();
    EXPECT_NO_THROW(aim.ResetAim());
}

} // namespace
