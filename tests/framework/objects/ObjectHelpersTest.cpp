/*
 * Exercises free helper functions for objects, transforms, layers and components on small trees
 * that Make builds from JSON. The recursive helpers are tried on inactive descendants too, whereas
 * the combined bounds must leave inactive objects out. After a destroying call the tests run Step
 * before they look at the tree again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "framework/objects/ComponentExtensions.h"
#include "framework/objects/GameObjectExtension.h"
#include "framework/objects/LayerMaskExtension.h"
#include "framework/objects/TransformExtension.h"
#include "support/EngineTest.h"

using namespace TransformExtension;
using Engine::Object;
using Engine::Vec2;

namespace {

using ObjectHelpersTest = EngineTest;

class Dot final : public Engine::Renderer {
    void Draw(Engine::DrawList&) override {}
};

TEST_F(ObjectHelpersTest, DestroyByName_ReachesInactiveDescendants_AndSparesTheRoot) {
    Object& root = Make(R"({"children": {"Root2": {}, "Keep": {"active": false, "children": {"Root": {}}}}})");
    // The name must match whole here: "Root2" stays, so two children remain, while "Root" is found
    // although its parent is inactive.
    DestroyChildren(root, "Root", true);
    Step();
    EXPECT_FALSE(root.Find("Keep/Root"));
    EXPECT_EQ(root.ChildCount(), 2);

    DestroyChildren(root, "oo", false);
    Step();
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(GetChildByName(root, "Root2", false), nullptr);
    EXPECT_EQ(GetChildByName(root, "Root2", true)->Parent(), &root);

    DisableChildren(root);
    EXPECT_FALSE(root.Child(1).IsActive());
    DestroyChildren(root);
    Step();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(ObjectHelpersTest, LookAt_TurnsTheNamedAxisToTheTarget) {
    Object& object = Make(R"({"position": [1, 1]})");
    // From (1, 1) to (2, 0) the direction is (1, -1), which the x axis must match once normalized;
    // the second target gives (-1, 0) for the y axis.
    LookAtAxisX2D(object, Vec2(2, 0));
    EXPECT_LT(Engine::Distance(object.WorldTransform().x, Engine::Normalized({1, -1})), 1e-5f);
    LookAtAxisY2D(object, Vec2(0, 1));
    EXPECT_LT(Engine::Distance(object.WorldTransform().y, {-1, 0}), 1e-5f);
}

TEST_F(ObjectHelpersTest, CombineBounds_CoversTheActiveRenderers) {
    Register<Dot>();
    Object& root = Make(R"({"children": {"A": {"position": [1, 5], "Dot": {}}, "B": {"position": [3, 2], "Dot": {}},
                                         "C": {"position": [9, 9], "active": false, "Dot": {}}}})");
    // The rectangle is given by its lowest and highest corners: x runs from 1 to 3 and y from 2 to
    // 5. The inactive C at (9, 9) would have stretched it.
    EXPECT_EQ(CombineBounds(root), (Engine::Rect{{1, 2}, {3, 5}}));
    EXPECT_THAT([] { CombineBounds(Object::Create("Bare")); }, FailsWith("Bare has no renderer"));
}

TEST_F(ObjectHelpersTest, Layer_IsSetOnInactiveDescendantsToo) {
    Object& root = Make(R"({"children": {"A": {"active": false, "children": {"B": {}}}}})");
    GameObjectExtension::SetLayerRecursively(root, "UI");
    EXPECT_TRUE(GameObjectExtension::CompareLayer(*root.Find("A/B"), "UI"));
    EXPECT_THAT([&] { GameObjectExtension::SetLayerRecursively(root, "Sky"); }, FailsWith("Sky"));

    // Layer numbers wrap at 32, so 32 + UI sets the same bit that the plain UI number clears
    // below. The root still counts as on UI, so the failed move to "Sky" left its layer alone.
    const Engine::LayerMask mask = LayerMaskExtension::AddLayer({}, 32 + Engine::Layers::UI);
    EXPECT_TRUE(LayerMaskExtension::Contains(mask, root));
    EXPECT_EQ(LayerMaskExtension::RemoveLayer(mask, Engine::Layers::UI).bits, 0u);
}

TEST_F(ObjectHelpersTest, ComponentClone_CopiesTheFieldsThatAreNotIgnored) {
    Object& root = Make(R"({"AudioSource": {"enabled": false, "volume": 0.25, "loops": true}})");
    // The listed field is skipped and keeps its default, so loops is false on the copy. The
    // disabled state is copied along with the volume, and the copy lands on the same object.
    const auto& copy = ComponentExtensions::Clone(root.RequireComponent<Engine::AudioSource>(), {"loops"});
    EXPECT_EQ(root.GetComponents<Engine::AudioSource>().size(), 2u);
    EXPECT_EQ(copy.Volume(), 0.25f);
    EXPECT_FALSE(copy.Loops());
    EXPECT_FALSE(copy.IsActiveAndEnabled());
}

} // namespace
