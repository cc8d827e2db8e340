/*
 * Exercises the pool behind Spawn and Despawn with clones of one small template that carries a
 * probe. The fixture writes and loads the template, and each test then spawns, despawns or
 * destroys clones and steps the engine. Results are judged by object identity, by active state and
 * by the order of callbacks in the probe trace. TakeTrace empties the trace, so what a test
 * expects covers only what came after the last call.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

class ObjectPoolTest : public ProbeTest {
protected:
    ObjectPoolTest() {
        // A scale of 2 differs both from a plain 1 and from the 0 a test sets, so a reused clone
        // shows whether it got back its template's scale.
        WriteContent("templates/Fx/Arrow.json", R"({"scale": 2, "Probe": {}})");
        m_Arrow = Template<>::Load("Fx/Arrow");
    }

    Template<> m_Arrow;
};

TEST_F(ObjectPoolTest, ACloneIsPosedBeforeEnable_AndReusedWithoutAnotherCreateOrStart) {
    std::vector<Vec2> positions;
    At("Arrow.enable", [&](Object& self) { positions.push_back(self.Position()); });

    Object& first = Spawn(m_Arrow, {.position = Vec2(1.0f, 2.0f)});
    Step();
    first.SetLocalScale(Vec2(0.0f));
    Despawn(first);
    // The second call finds the clone already despawned and must do nothing, hence the single
    // "Arrow.disable" in the trace below.
    Despawn(first);
    Object& second = Spawn(m_Arrow, {.position = Vec2(3.0f, 4.0f)});
    EXPECT_EQ(TakeTrace(), "Arrow.create Arrow.enable Arrow.start Arrow.frame Arrow.disable Arrow.enable");

    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.LocalScale(), Vec2(2.0f));
    EXPECT_THAT(positions, testing::ElementsAre(Vec2(1.0f, 2.0f), Vec2(3.0f, 4.0f)));
    // The one pooled clone is in use again here, so a further spawn has to produce another object.
    EXPECT_NE(&Spawn(m_Arrow), &first);
}

TEST_F(ObjectPoolTest, ADelayedDespawn_NeverTouchesALaterUse) {
    Object& arrow = Spawn(m_Arrow);
    Despawn(arrow, 1.0f);
    Wait(0.5f);
    ObjectPool::DespawnEverything();
    // The same arrow is handed out again at 0.5 s. Its first timer would have fired at 1.0 s, in
    // the middle of this use, while the new one is due at 1.5 s, so the checks fall at 1.4 s and
    // 1.5 s.
    Despawn(Spawn(m_Arrow), 1.0f);

    Wait(0.9f);
    EXPECT_TRUE(arrow.IsActive());
    Wait(0.1f);
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(ObjectPoolTest, StrangersAreRefused_DestroyedClonesForgotten_AndPoolsEndWithTheScene) {
    Object& stranger = Instantiate(m_Arrow);
    Despawn(stranger);
    EXPECT_TRUE(stranger.IsActive());
    EXPECT_THAT(LogLines().back(), testing::StartsWith("warning: Arrow cannot be despawned"));
    Destroy(stranger);

    Object& lost = Spawn(m_Arrow);
    Despawn(lost);
    Destroy(lost);
    Step();
    // The lost clone is gone by now, so this one is newly made. It lies disabled in the pool when
    // the scene changes, which is why the trace shows a destroy without another disable.
    Despawn(Spawn(m_Arrow));
    TakeTrace();

    WriteContent("scenes/Empty.json", "{}");
    Scenes::Get().Load("Empty");
    Step();
    EXPECT_EQ(TakeTrace(), "Arrow.destroy");
    EXPECT_EQ(ObjectPool::Find(*m_Arrow), nullptr);
}

TEST_F(ObjectPoolTest, ACloneDespawnedByItsDyingParent_DiesWithItAndIsNeverHandedOutAgain) {
    Object& archer = MakeProbe("Archer");
    const Ref<Object> nocked = Spawn(m_Arrow, {.parent = &archer});
    Ref<Object> dropped;
    At("Archer.destroy", [&](Object&) {
        // The arrow is returned while its parent is already being destroyed. The spawn right after
        // it must not receive this arrow, or dropped would die with the archer.
        Despawn(*nocked);
        dropped = Spawn(m_Arrow);
    });

    Destroy(archer);
    Step();

    EXPECT_FALSE(nocked);
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(dropped->RequireComponent<Probe>().IsActiveAndEnabled());
}

} // namespace
