/*
 * Tests the pools that reuse objects instead of creating them: the game-wide pool, the row pool
 * for lists, a plain value pool and a pool addressed by prefab name. Most cases spawn, release and
 * spawn again, then compare identity to see which instance came back. The fixture writes the
 * templates as content files and offers a parent that is moved and scaled, so local and world
 * placement give different numbers.
 */
#include "engine/time/Time.h"
#include "framework/pools/LeanGameObjectPoolExtension.h"
#include "framework/pools/Pool.h"
#include "framework/pools/PoolGameObjectMgr.h"
#include "framework/pools/PoolMgr.h"
#include "framework/pools/Pooling.h"
#include "framework/pools/TimeDespawner.h"
#include "support/HostTest.h"

using Core::TimeDespawner;
using Engine::Object;
using Engine::Ref;
using Engine::Template;
using Engine::Vec2;

namespace {

class Row final : public Engine::Component {};

class PoolsTest : public HostTest {
protected:
    PoolsTest() {
        // Row is registered before its template is loaded, because the template's JSON names that
        // component.
        Register<Row>();
        WriteContent("templates/Row.json", R"({"position": [1, 0], "Row": {}})");
        WriteContent("templates/Puff.json", R"({"TimeDespawner": {}})");
        row = Template<Row>::Load("Row");
    }

    Template<Row> row;
    Object& parent = Make(R"({"position": [10, 0], "scale": [2, 2]})");
};

TEST_F(PoolsTest, Spawn_PlacesAReusedCloneAsEachFormSays) {
    Core::PoolMgr& pool = GameCore::Pool();
    // With false the template's position is local to the parent: 10 + 2 * 1 = 12. With true,
    // below, the clone keeps its world position (1, 0) and world scale 1 under the same parent.
    const Ref<Row> first = pool.Spawn(row, &parent, false);
    const Object& clone = first->GetObject();
    EXPECT_EQ(clone.Position(), Vec2(12, 0));

    pool.Despawn(*first);
    EXPECT_EQ(pool.Spawn(row, &parent, true), first);
    EXPECT_EQ(clone.Position(), Vec2(1, 0));
    EXPECT_EQ(clone.WorldScale(), Vec2(1, 1));

    pool.DespawnAll();
    // The position given here is in world space, so the parent's offset and scale do not alter it.
    EXPECT_EQ(pool.Spawn(Template<>(row), {4, 6}, 90, &parent).Get(), &clone);
    EXPECT_EQ(clone.Position(), Vec2(4, 6));
    EXPECT_EQ(clone.Rotation(), 90);

    pool.DespawnAll();
    // With false as the last argument position and scale are local: (10 + 2 * 0, 0 + 2 * 1) is
    // (10, 2), and 3 * 2 makes a world scale of 6.
    LeanGameObjectPoolExtension::Spawn(*Engine::ObjectPool::Of(clone), &row.Root(), {0, 1}, 0, {3, 3}, &parent, false);
    EXPECT_EQ(clone.Position(), Vec2(10, 2));
    EXPECT_EQ(clone.WorldScale(), Vec2(6, 6));
}

TEST_F(PoolsTest, MissingPrefab_IsReportedAndGivesNone) {
    EXPECT_FALSE(GameCore::Pool().Spawn(Template<Row>()));
    EXPECT_FALSE(
        LeanGameObjectPoolExtension::Spawn(Engine::ObjectPool::For(row.Root()), nullptr, {}, 0, {}, nullptr, false));
    ExpectError("Attempting to spawn a null prefab.");
    EXPECT_FALSE(Quorin::Pooling<Row>().Get());
    ExpectError("Pooling Object: Prefab NULL");
}

TEST_F(PoolsTest, TimeDespawner_WaitsItsGameTimeAnewAtEachSpawn_UnlessDisabled) {
    const auto puff = Template<TimeDespawner>::Load("Puff");
    const Ref<TimeDespawner> despawner = GameCore::Pool().Spawn(puff);
    Wait(0.7f);
    GameCore::Pool().Despawn(*despawner);
    // The countdown restarts here. Had the first 0.7 seconds carried over, the clone would be gone
    // after the next 0.7. The wait at time scale 0 adds nothing, so it leaves at some point
    // between 0.7 and 1.1 seconds of game time.
    GameCore::Pool().Spawn(puff);
    Wait(0.7f);
    Engine::Time::SetScale(0);
    Wait(1);
    EXPECT_TRUE(despawner->GetObject().IsActive());
    Engine::Time::SetScale(1);
    Wait(0.4f);
    EXPECT_FALSE(despawner->GetObject().IsActive());

    // The pool hands back the same clone, so despawner still refers to the spawned one. Disabling
    // it stops the countdown, even over 1.5 seconds.
    GameCore::Pool().Spawn(puff)->SetEnabled(false);
    Wait(1.5f);
    EXPECT_TRUE(despawner->GetObject().IsActive());
}

TEST_F(PoolsTest, Pooling_RebindsRowsInPlace_AndReusesTheLastSurplusFirst) {
    Quorin::Pooling<Row> rows;
    rows.Set(row, parent);
    // A null parent does not replace the one already set; the three rows still end up under it.
    rows.Set(row, nullptr);
    const std::array items{rows.Get(0, 3), rows.Get(1, 3), rows.Get(2, 3)};
    EXPECT_EQ(parent.ChildCount(), 3);

    EXPECT_EQ(rows.Get(0, 1), items[0]);
    // Rows from index 1 on go back to the pool, items[2] last, which is why it is the first to be
    // reused below. The failed Get in between takes nothing out of the pool.
    rows.Release(1);
    EXPECT_FALSE(items[1]->GetObject().IsActive());
    EXPECT_FALSE(rows.Get(5, -1));
    ExpectError("Prefab NULL: 5");
    EXPECT_EQ(rows.Get(5, 3), items[2]);
    EXPECT_TRUE(items[2]->GetObject().IsActive());

    rows.Clear();
    Step();
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(PoolsTest, Pooling_NeitherLosesARowNorHandsOneOutTwice) {
    Quorin::Pooling<Row> rows;
    rows.Set(row, parent);
    const Ref<Row> first = rows.Get();
    // An index past the last row releases nothing.
    rows.Release(5);
    EXPECT_EQ(rows.Count(), 1);

    rows.Release(*first);
    // A second release of the same row must not store it twice, or both calls below would return
    // it.
    rows.Release(*first);
    EXPECT_EQ(rows.Get(), first);
    EXPECT_NE(rows.Get(), first);
}

TEST_F(PoolsTest, PlainPool_HandsBackWhatWasReleasedLast) {
    using Numbers = Core::Pool<int>;
    Numbers::Release(std::make_unique<int>(1));
    Numbers::Release(std::make_unique<int>(2));
    EXPECT_EQ(*Numbers::Get(), 2);
    EXPECT_EQ(*Numbers::Get(), 1);
    // An empty pool makes a new value, and a new int is 0.
    EXPECT_EQ(*Numbers::Get(), 0);
}

TEST_F(PoolsTest, NamedPool_Preloads_AndDestroysWhatIsOverItsLimit) {
    Core::PoolGameObjectMgr pool;
    // Adding a name that has no template passes; the failure comes at the first Spawn.
    pool.AddPrefab("Nothing", {});
    EXPECT_THAT([&] { pool.Spawn("Nothing"); }, FailsWith("Nothing"));

    pool.AddPrefab("Row", {.PreloadAmount = 1, .MaxAmount = 1});
    const Ref<Object> surplus = pool.Spawn("Row");
    const Ref<Object> kept = pool.Spawn("Row");
    EXPECT_TRUE(surplus->IsActive());
    // Two clones exist against a limit of 1, so the first one despawned is destroyed and the
    // second is kept. The limit does not stop Spawn from handing out more.
    pool.Despawn(*surplus, false);
    pool.Despawn(*kept, false);
    Step();
    EXPECT_FALSE(surplus);
    EXPECT_EQ(&pool.Spawn("Row"), kept.Get());

    pool.DespawnAll();
    EXPECT_FALSE(kept->IsActive());
    pool.DestroyAll();
    Step();
    EXPECT_FALSE(kept);
}

} // namespace
