/*
 * Checks the state that battle objects share through named assets: sets of actors, the tower
 * storage and the fence reference. These outlive a scene, so the tests change the scene to see
 * what becomes of references to destroyed actors.
 */
#include "battle/shared/SOStorageTower.h"
#include "support/BattleTest.h"

namespace {

using SharedStateTest = BattleTest;

TEST_F(SharedStateTest, ActorSet_KeepsDuplicatesAndTellsDestroyedActorsApart) {
    const Engine::Ref<Actor> first = Make(R"({"Actor": {}})").GetComponent<Actor>();
    const Engine::Ref<Actor> second = Make(R"({"Actor": {}})").GetComponent<Actor>();
    Allies().Add(first);
    Allies().Add(second);
    Allies().Add(first);

    // Removes the first match only, so the later duplicate stays behind the second actor.
    Allies().Remove(first);
    EXPECT_THAT(Allies().Actors(), testing::ElementsAre(second, first));

    ChangeScene();
    // Both actors are destroyed by now, but the set still matches by identity. If dead references
    // counted as equal, the second would be lost or mistaken for the first.
    Allies().Remove(first);
    EXPECT_FALSE(Allies().Contains(first));
    EXPECT_TRUE(Allies().Contains(second));
}

TEST_F(SharedStateTest, TowerStorage_TellsItsListenersAlsoWhenNothingChanges) {
    auto& towers = Shared<SOStorageTower>("TowerStorage");
    int calls = 0;
    const Engine::Action listener = Engine::Unowned([&] { ++calls; });
    towers.AddListener(listener);
    // Removing null changes nothing and still calls the listener. The same call after
    // RemoveListener adds no second count.
    towers.Remove(nullptr);
    towers.RemoveListener(listener);
    towers.Remove(nullptr);

    EXPECT_EQ(calls, 1);
}

TEST_F(SharedStateTest, ActorReference_ReadsAsNoneOnceItsBattleIsOver) {
    auto& fence = Shared<ActorVariable>("FenceReference");
    ActorReference(fence).SetValue(Make(R"({"Actor": {}})").GetComponent<Actor>());
    EXPECT_TRUE(fence.Value());

    ChangeScene();
    EXPECT_FALSE(fence.Value());
}

} // namespace
