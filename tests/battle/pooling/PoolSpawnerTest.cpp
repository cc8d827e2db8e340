/*
 * Checks that PoolSpawner keeps objects apart by category and template, reuses them, and copes
 * with wrong input. A bad category or a stray object is met with a warning and a fallback, while a
 * doubled category stops the spawner from being made.
 */
#include "support/BattleTest.h"

using Engine::Object;
using Engine::Ref;
using testing::Contains;
using testing::HasSubstr;

namespace {

class PoolSpawnerTest : public BattleTest {
protected:
    PoolSpawner& m_Pool = *Spawner().Pool();
    const Engine::Template<> m_Arrow = Define<Object>("{}");
};

TEST_F(PoolSpawnerTest, Category_KeepsOnePoolForEachTemplateUnderItsRoot) {
    // Moves the root off the origin, so that the position below proves to be a world position and
    // not one relative to the root.
    m_Pool.GetObject().SetPosition({10, 10});
    const Ref<Object> arrow = m_Pool.Spawn(SpawnCategory::Bullet, m_Arrow, {1, 2}, 90);
    EXPECT_EQ(arrow->Path(), "Root/Bullets/[Actor1]/Actor1");
    EXPECT_EQ(arrow->Position(), Engine::Vec2(1, 2));
    EXPECT_EQ(arrow->Rotation(), 90);

    m_Pool.Despawn(SpawnCategory::Bullet, *arrow);
    // Getting the same object back shows that it was reused and not made anew.
    EXPECT_EQ(m_Pool.Spawn(SpawnCategory::Bullet, m_Arrow), arrow);

    const Ref<Object> bar = m_Pool.Spawn(SpawnCategory::Health, Define<Object>("{}"));
    m_Pool.DespawnAll(SpawnCategory::Bullet);
    EXPECT_FALSE(arrow->IsActive());
    EXPECT_TRUE(bar->IsActive());
}

TEST_F(PoolSpawnerTest, UnknownCategoryOrStrayClone_WarnsAndGoesThroughTheGlobalPool) {
    const Ref<Object> arrow = m_Pool.Spawn(SpawnCategory::None, m_Arrow);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Root SpawnCategory id does not exists None")));

    // The arrow came from the global pool, so the Bullet category does not know it. It is switched
    // off all the same.
    m_Pool.Despawn(SpawnCategory::Bullet, *arrow);
    EXPECT_THAT(LogLines(), Contains(HasSubstr("wasn't spawned from a pool")));
    EXPECT_FALSE(arrow->IsActive());
}

TEST_F(PoolSpawnerTest, MissingTemplateOrDoubledCategory_IsAnError) {
    // An empty template yields an empty reference and a logged error, not an exception.
    EXPECT_FALSE(m_Pool.Spawn(SpawnCategory::Bullet, Engine::Template<Actor>()));
    ExpectError("Attempting to spawn a null prefab.");

    EXPECT_THAT(
        [&] {
            Make(R"({"PoolSpawner": {"spawnCategories": [
                {"category": "Ally", "root": "."}, {"category": "Ally", "root": "."}]}})");
        },
        FailsWith("Ally is listed twice"));
}

} // namespace
