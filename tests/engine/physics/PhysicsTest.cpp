/*
 * Checks ray and shape queries and trigger contacts between colliders. Objects carry names of one
 * letter, so that Ray, Overlaps and Bullet can report what was met, in order, as a short string.
 * Queries are asked directly and need no frame in between, while contacts are delivered to Bullet
 * as frames are stepped. One test compares the search with a plain sweep over every collider.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

const LayerMask All = LayerMask::All();
const Vec2 Right(1.0f, 0.0f);

class Bullet final : public Component, public ITriggerHandler {
public:
    std::string touched;
    float speed = 0.0f;
    std::function<void(Collider&)> reaction;

private:
    void OnFrame() override { GetObject().SetPosition(GetObject().Position() + Right * speed * Time::Delta()); }

    // The name is noted before the reaction runs, so a reaction that switches something off cannot
    // hide the contact that caused it.
    void OnTriggerBegin(Collider& other) override {
        touched += other.GetObject().Name();
        if (reaction) {
            reaction(other);
        }
    }
};

class PhysicsTest : public EngineTest {
protected:
    /// One unit across.
    template <class Kind = BoxCollider>
    static Kind& Put(std::string name, Vec2 position) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(position);
        return object.AddComponent<Kind>();
    }

    // A small trigger at the origin that flies to the right, or stays where it is at speed 0. Its
    // name is "*", as bullets can meet each other.
    static Bullet& Shoot(float speed) {
        Object& object = Object::Create("*");
        Bullet& bullet = object.AddComponent<Bullet>();
        bullet.speed = speed;
        CircleCollider& collider = object.AddComponent<CircleCollider>();
        collider.SetRadius(0.05f);
        collider.SetTrigger(true);
        return bullet;
    }

    /// The names of what a ray to the right meets.
    static std::string Ray(Vec2 origin, float distance, std::size_t room = 8, LayerMask mask = All) {
        std::vector<RayHit> hits(room);
        // The direction is three long on purpose: distances must come out in units of the world,
        // not in multiples of the vector. Raycast answers how many hits it wrote, and the rest of
        // the buffer is cut off.
        hits.resize(static_cast<std::size_t>(Physics::Raycast(origin, Right * 3.0f, distance, mask, hits)));
        std::string names;
        for (const RayHit& hit : hits) {
            names += hit.collider->GetObject().Name();
        }
        return names;
    }

    template <class Query, class... Args>
    static std::string Overlaps(Query query, Args... args) {
        // Room for two, so a query that meets three has to choose the nearest.
        std::array<Ref<Collider>, 2> found;
        const int count = query(args..., All, found);
        std::string names;
        for (const Ref<Collider>& collider : std::span(found).first(static_cast<std::size_t>(count))) {
            names += collider->GetObject().Name();
        }
        return names;
    }
};

TEST_F(PhysicsTest, ARayAnswersNearestFirstThenCutsToTheBuffer) {
    // Made out of order, so that the answer cannot simply follow creation. The ray starts within a
    // at distance 0, b and c both begin at 1.5 and d at 5.5, and x passes 0.1 above the ray.
    Put("d", {6.0f, 0.0f});
    Put("b", {2.0f, 0.0f});
    Put("c", {2.0f, 0.2f}).GetObject().SetLayer(7);
    Put<CircleCollider>("a", {0.2f, 0.0f});
    Put("x", {3.0f, 0.6f});
    EXPECT_EQ(Ray({}, INFINITY), "abcd");
    EXPECT_EQ(Ray({}, 9.0f, 2), "ab");
    EXPECT_EQ(Ray({}, 9.0f, 0), "");
    EXPECT_EQ(Ray({}, 5.49f), "abc");
    EXPECT_EQ(Ray({}, 0.0f), "a");
    // With room for one, c is found only if the mask is applied before the cut; otherwise a would
    // have taken the place.
    EXPECT_EQ(Ray({}, 9.0f, 1, LayerMask::Of(7)), "c");
    EXPECT_EQ(Ray({NAN, 0.0f}, 9.0f), "");
}

// In turn: the scale of -2 turns the offset into -1, so the near side is at 4 - 1 - 1 = 2. A
// corner of the turned box is at 4 - 0.7071. The circle takes the larger scale and has radius 1,
// so 4 - √(1 - 0.6²) = 3.2. A moving circle of 0.5 meets the corner (3.5, 0.3) at 3.5 - 0.4, and
// another circle at 3.2. A start inside a box gives distance 0.
TEST_F(PhysicsTest, CastsFindTheExactPlaceOnScaledAndTurnedShapes) {
    const struct {
        const char* json;
        float radius;
        float distance;
        Vec2 point;
    } cases[] = {
        {R"({"position": [4, 0], "scale": [-2, 1], "BoxCollider": {"offset": [0.5, 0]}})", 0.0f, 2.0f, {2.0f, 0.0f}},
        {R"({"position": [4, 0], "rotation": 45, "BoxCollider": {}})", 0.0f, 3.2929f, {3.2929f, 0.0f}},
        {R"({"position": [4, 0.6], "scale": [1, 2], "CircleCollider": {}})", 0.0f, 3.2f, {3.2f, 0.0f}},
        {R"({"position": [4, 0.8], "BoxCollider": {}})", 0.5f, 3.1f, {3.5f, 0.3f}},
        {R"({"position": [4, 0.6], "CircleCollider": {}})", 0.5f, 3.2f, {3.6f, 0.3f}},
        {R"({"position": [0.2, 0.1], "BoxCollider": {}})", 0.0f, 0.0f, {0.0f, 0.0f}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.json);
        Object& object = Make(test.json);
        std::array<RayHit, 1> hits;
        // A radius of 0 makes the circle a ray, so one call serves both kinds of case.
        ASSERT_EQ(Physics::CircleCast({}, test.radius, Right, 9.0f, All, hits), 1);
        EXPECT_NEAR(hits[0].distance, test.distance, 1e-3f);
        EXPECT_LT(Distance(hits[0].point, test.point), 1e-3f);
        // Takes the shape out of the way of the next case.
        object.SetActive(false);
    }
}

TEST_F(PhysicsTest, OverlapsTestShapesRatherThanBoundsAndKeepTheNearest) {
    Put("c", {3.0f, 0.0f});
    Put("b", {1.5f, 0.0f});
    const Collider& circle = Put<CircleCollider>("a", {});
    EXPECT_EQ(Overlaps(Physics::OverlapCircle, Vec2(0.0f), 5.0f), "ab");
    // The centres are 0.85 apart and the radii add up to 0.8, so the circles miss although their
    // bounds overlap.
    EXPECT_EQ(Overlaps(Physics::OverlapCircle, Vec2(-0.6f), 0.3f), "");
    // The corners come with the larger x first, which must not matter. Its middle is at x = 2.95,
    // nearest to c.
    EXPECT_EQ(Overlaps(Physics::OverlapArea, Vec2(4.0f, -1.0f), Vec2(1.9f, 1.0f)), "cb");
    EXPECT_EQ(Overlaps(Physics::OverlapPoint, Vec2(1.9f, 0.45f)), "b");
    EXPECT_TRUE(circle.Contains(Vec2(0.3f)));
    EXPECT_FALSE(circle.Contains(Vec2(0.4f)));
}

TEST_F(PhysicsTest, MovedResizedAndSwitchedCollidersCountAtOnce) {
    BoxCollider& box = Put("a", {2.0f, 5.0f});
    Object& parent = Object::Create("Parent");
    box.GetObject().SetParent(&parent);
    EXPECT_EQ(Ray({}, 9.0f), "");
    // Moving the parent alone brings the box from y = 5 to the ray, without a frame in between.
    parent.SetPosition({0.0f, -5.0f});
    EXPECT_EQ(Ray({}, 9.0f), "a");
    box.SetEnabled(false);
    EXPECT_EQ(Ray({}, 9.0f), "");
    // Moved while switched off: the box must come back at y = 1, where it misses the ray by 0.5,
    // and not at its old place.
    parent.SetPosition({0.0f, -4.0f});
    box.SetEnabled(true);
    EXPECT_EQ(Ray({}, 9.0f), "");
    // Three high, it reaches from -0.5 to 2.5 and meets the ray again.
    box.SetSize({1.0f, 3.0f});
    EXPECT_EQ(Ray({}, 9.0f), "a");
    // A place that is not a number takes the box out of the answers, but not for good.
    parent.SetPosition({NAN, 0.0f});
    EXPECT_EQ(Ray({}, 9.0f), "");
    parent.SetPosition({0.0f, -5.0f});
    EXPECT_EQ(Ray({}, 9.0f), "a");
    Destroy(parent);
    Step();
    EXPECT_EQ(Ray({}, 9.0f), "");
}

TEST_F(PhysicsTest, AColliderThatChangesItsLayerIsFoundOnTheNewOneAlone) {
    Object& object = Put("a", {2.0f, 0.0f}).GetObject();
    EXPECT_EQ(Ray({}, 9.0f, 8, LayerMask::Of(0)), "a");
    object.SetLayer(7);
    EXPECT_EQ(Ray({}, 9.0f, 8, LayerMask::Of(0)), "");
    EXPECT_EQ(Ray({}, 9.0f, 8, LayerMask::Of(7)), "a");
    // Changing the layer and switching off with no query in between must leave no trace of it on
    // either layer.
    object.SetLayer(8);
    object.SetActive(false);
    Put("b", {3.0f, 0.0f});
    EXPECT_EQ(Ray({}, 9.0f), "b");
}

TEST_F(PhysicsTest, AWanderingCrowdIsSearchedAsTestingEachOneWould) {
    const auto anywhere = [](float reach) {
        return Vec2(Random::Get().Range(-reach, reach), Random::Get().Range(-reach, reach));
    };
    std::vector<Collider*> crowd;
    for (int index = 0; index < 40; ++index) {
        crowd.push_back(&Put("box", anywhere(5.0f)));
        crowd.back()->GetObject().SetRotation(Random::Get().Range(0.0f, 90.0f));
        crowd.push_back(&Put<CircleCollider>("circle", anywhere(5.0f)));
    }
    for (int round = 0; round < 200; ++round) {
        const Vec2 origin = anywhere(5.0f);
        const Vec2 direction = DirectionOf(Random::Get().Range(0.0f, 360.0f));
        std::vector<float> expected;
        for (Collider* collider : crowd) {
            // Colliders that are switched off wander too, so those that come back must be found at
            // their new place.
            collider->GetObject().SetPosition(collider->GetObject().Position() + anywhere(0.2f));
            collider->SetEnabled(Random::Get().Range(0, 10) > 0);
            const auto impact = Sweep(Shape::Circle(origin, 0.3f), direction, 6.0f, collider->WorldShape());
            if (impact && collider->IsEnabled()) {
                expected.push_back(impact->distance);
            }
        }
        std::ranges::sort(expected);
        std::array<RayHit, 3> hits;
        // Distances alone are compared, and no more of them than the buffer has room for, because
        // colliders at equal distance may come in either order.
        expected.resize(std::min(expected.size(), hits.size()));
        ASSERT_EQ(Physics::CircleCast(origin, 0.3f, direction, 6.0f, All, hits), std::ssize(expected));
        for (std::size_t index = 0; index < expected.size(); ++index) {
            ASSERT_NEAR(hits[index].distance, expected[index], 1e-2f);
        }
    }
}

TEST_F(PhysicsTest, AFastBulletTouchesEverythingOnItsWayOnceAndInOrder) {
    // At 50 * 2 = 100 units a second a frame covers about 1.67, so both thin walls are jumped in
    // one. They must still be met by distance, though b was made first.
    Put("b", {1.3f, 0.0f}).SetSize({0.01f, 1.0f});
    Put("a", {1.0f, 0.0f}).SetSize({0.01f, 1.0f});
    // Nine wide, so the bullet is inside it for several frames and may report it just once.
    Put("c", {9.0f, 0.0f}).SetSize({9.0f, 1.0f});
    Time::SetScale(2.0f);
    const Bullet& bullet = Shoot(50.0f);
    Wait(0.5f);
    EXPECT_EQ(bullet.touched, "abc");
}

TEST_F(PhysicsTest, ADespawnedBulletGetsNoFurtherContactAndForgetsItsPairsAndItsWay) {
    Put("a", {});
    Put("b", {});
    Put("x", {2.0f, 0.0f});
    Put("c", {4.0f, 0.0f});
    Bullet& bullet = Shoot(0.0f);
    // Switched off by a, the bullet must not hear of b, which lies at the same place.
    bullet.reaction = [&](Collider&) { bullet.GetObject().SetActive(false); };
    // The second 0 meets a again, as the pair was forgotten. The jump to 4 passes x unheard, since
    // the way covered while switched off does not count.
    for (const float x : {0.0f, 0.0f, 4.0f}) {
        bullet.GetObject().SetPosition({x, 0.0f});
        bullet.GetObject().SetActive(true);
        Step(3);
    }
    EXPECT_EQ(bullet.touched, "aac");
}

TEST_F(PhysicsTest, ContactLayersDeafenOnlyTheirOwnCollider) {
    Put("a", {});
    Put("b", {}).GetObject().SetLayer(7);
    const Bullet& choosy = Shoot(0.0f);
    choosy.RequireComponent<Collider>().SetContactLayers(LayerMask::Of(7));
    const Bullet& other = Shoot(0.0f);
    Step(3);
    EXPECT_EQ(choosy.touched, "b");
    // Still hears of the choosy bullet, whose contact layers limit what it hears itself and not
    // who hears it.
    EXPECT_EQ(other.touched, "ab*");
}

TEST_F(PhysicsTest, AContactNeedsATriggerAndTwoEnabledColliders) {
    Collider& victim = Put("a", {});
    Bullet& solid = Shoot(0.0f);
    solid.RequireComponent<Collider>().SetTrigger(false);
    Step(3);
    EXPECT_EQ(solid.touched, "");
    // Out of the way, or the bullets below would meet it as well.
    solid.GetObject().SetActive(false);

    Bullet& first = Shoot(0.0f);
    // The first contact switches a off before the second bullet's turn, so the second hears of the
    // first bullet alone.
    first.reaction = [&](Collider&) { victim.SetEnabled(false); };
    const Bullet& second = Shoot(0.0f);
    Step(3);
    EXPECT_EQ(first.touched, "a*");
    EXPECT_EQ(second.touched, "*");
}

} // namespace
