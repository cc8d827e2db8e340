/*
 * Checks the order in which a scene's renderers are drawn, and where on the screen they land. A
 * probe enters itself in a shared journal as it draws and leaves a unit square in the list. Order
 * runs the pass once and turns the journal into a string of one-letter names, and Mark then finds
 * a probe's place among the vertices of that same run. Tests change layers, orders, parents or
 * cameras between runs and compare the strings.
 */
#include "engine/render/ScenePass.h"

#include "engine/render/SortingGroup.h"
#include "support/EngineTest.h"

#include <algorithm>

using namespace Engine;

namespace {

/// Notes when it is drawn, and marks its position with a small square.
class Probe final : public Renderer {
public:
    struct Journal : Facility<Journal> {
        std::vector<const Probe*> drawn;
    };

    static void Describe(Schema<Probe>& schema) {
        schema.Extends<Renderer>();
        schema.Field("screen", &Probe::m_Screen);
        schema.Field("fails", &Probe::m_Fails);
    }

    bool IsScreenSpace() const override { return m_Screen; }

    void Draw(DrawList& list) override {
        Journal::Get().drawn.push_back(this);
        // The transform is never popped here, whether the probe draws or throws, so it is up to
        // the pass to restore the list before the next renderer.
        list.PushTransform(GetObject().WorldTransform());
        if (m_Fails) {
            Fail("cannot draw");
        }
        list.AddFill({Vec2(0.0f), Vec2(1.0f)}, {});
    }

private:
    bool m_Screen = false;
    bool m_Fails = false;
};

class ScenePassTest : public EngineTest {
protected:
    ScenePassTest() { Register<Probe>(); }

    /// The objects' names in drawing order, which `DrawsBefore` must agree with.
    std::string Order() {
        std::vector<const Probe*>& drawn = Probe::Journal::Get().drawn;
        // The journal holds bare pointers, and some may point to probes destroyed since the last
        // run, so it is emptied before anything reads it.
        drawn.clear();
        ScenePass::Get().Draw(m_List);
        std::string names;
        for (auto probe = drawn.begin(); probe != drawn.end(); ++probe) {
            names += (*probe)->GetObject().Name();
            for (auto other = drawn.begin(); other != drawn.end(); ++other) {
                // Covers both directions of each pair, and each probe against itself, where the
                // answer must be false.
                EXPECT_EQ(DrawsBefore(**probe, **other), probe < other);
            }
        }
        return names;
    }

    /// Where the probe drawn at this index stands, in pixels from the top left.
    Vec2 Mark(std::size_t index) const { return m_List.Vertices()[index * 4 + 3].position; }

    DrawList m_List;
};

TEST_F(ScenePassTest, SortsByLayerThenOrderThenYThenArrival) {
    Object& root = Make(R"({"children": {
        "g": {"Probe": {"sortingLayer": "Effects", "sortingOrder": -9}},
        "f": {"Probe": {"sortingOrder": 1}},
        "e": {"position": [0, -1], "Probe": {"sortByY": true}},
        "d": {"position": [0, 1], "Probe": {"sortByY": true}},
        "b": {"position": [0, -5], "Probe": {}},
        "c": {"Probe": {}},
        "a": {"Probe": {"sortingLayer": "Ground", "sortingOrder": 9}}}})");
    // The layer outweighs the order: a comes first in spite of its 9 and g last in spite of its
    // -9. Within order 0, b and c ignore y and precede d and e, of which the higher one is drawn
    // first.
    EXPECT_EQ(Order(), "abcdefg");

    root.Find("b")->SetActive(false);
    root.Find("f")->RequireComponent<Probe>().SetEnabled(false);
    Destroy(*root.Find("a"));
    Step();
    EXPECT_EQ(Order(), "cdeg");

    root.Find("b")->SetActive(true);
    root.Find("d")->SetPosition({0.0f, -2.0f});
    // Back again, b still precedes c, so switching it off has not cost it its place. Now at -2, d
    // lies below e at -1 and is drawn after it.
    EXPECT_EQ(Order(), "bcedg");
}

TEST_F(ScenePassTest, ACrowdStaysInOrder_WhetherAFewOfItsMembersChangePlacesOrAll) {
    const std::string names = "abcdefghijklmnopqrstuvwxyz";
    std::string children;
    for (const char name : names) {
        children += fmt::format(R"({}"{}": {{"Probe": {{"sortByY": true}}}})", children.empty() ? "" : ",", name);
    }
    Object& root = Make(fmt::format(R"({{"children": {{{}}}}})", children));

    // Each puts the crowd in this order by placing its members, the first highest. A few neighbours that swap take a
    // few moves from the frame before; a crowd that turns round is sorted afresh.
    for (const std::string_view order :
         {"zyxwvutsrqponmlkjihgfedcba", "zyxwvutsrqponmlkjihgfedcab", "abcdefghijklmnopqrstuvwxyz",
          "bcdefghijklmnopqrstuvwxyza", "nopqrstuvwxyzabcdefghijklm", "nopqrstuvwxyzabcdefghijkml"}) {
        for (std::size_t place = 0; place < order.size(); ++place) {
            root.Find(std::string(1, order[place]))->SetPosition({0.0f, -static_cast<float>(place)});
        }
        EXPECT_EQ(Order(), order);
    }
}

TEST_F(ScenePassTest, AGroupSortsAsOnePiece_ForAsLongAsItHoldsItsMembers) {
    Object& root = Make(R"({"children": {
        "Near": {"position": [0, -1], "SortingGroup": {}, "children": {
            "f": {"Probe": {"sortingOrder": -1}},
            "Inner": {"SortingGroup": {"sortingOrder": -2}, "children": {
                "d": {"Probe": {"sortingOrder": 7}, "children": {"e": {"Probe": {"sortingOrder": 7}}}}}}}},
        "c": {"Probe": {"sortByY": true}},
        "Far": {"position": [0, 1], "SortingGroup": {}, "children": {
            "b": {"Probe": {"sortingLayer": "Effects"}},
            "a": {"Probe": {}}}}}})");
    // Far at y 1, c at 0 and Near at -1 follow one another as three pieces. The layer of b counts
    // only against a, and the 7 of d and e only within Inner, which as a whole stands at -2,
    // before f at -1.
    EXPECT_EQ(Order(), "abcdef");

    root.Find("Near/Inner")->RequireComponent<SortingGroup>().SetEnabled(false);
    // Without their group d and e compete with f directly, 7 against -1.
    EXPECT_EQ(Order(), "abcfde");

    root.Find("c")->SetParent(root.Find("Far"));
    EXPECT_EQ(Order(), "acbfde");

    Destroy(root.Find("Far")->RequireComponent<SortingGroup>());
    Step();
    // Ungrouped, b is back among the whole scene, where its Effects layer puts it last.
    EXPECT_EQ(Order(), "acfdeb");

    root.Find("Far")->AddComponent<SortingGroup>().SetSortingOrder(1);
    EXPECT_EQ(Order(), "fdeacb");
}

TEST_F(ScenePassTest, ALiftedObjectInterleavesWithCanvases_AndStaysWhereTheWorldCameraShowsIt) {
    Object& root = Make(R"({"children": {
        "World": {"position": [2, 0], "Camera": {"cullingMask": ["Default"]}},
        "Interface": {"Camera": {"main": false, "depth": 1, "orthographicSize": 3, "cullingMask": ["UI"]}},
        "p": {"Probe": {"screen": true, "sortingOrder": 200}},
        "b": {"Probe": {"screen": true, "sortingOrder": 100}},
        "Tower": {"SortingGroup": {"sortingOrder": 101}, "children": {"t": {"Probe": {}}}},
        "x": {"Probe": {"sortingLayer": "Bars", "sortingOrder": 999}}}})");
    EXPECT_EQ(Order(), "txbp");
    const Vec2 place = Mark(0);

    root.Find("Tower")->SetLayer(Layers::UI);
    root.Find("Tower/t")->SetLayer(Layers::UI);
    // Lifted to the interface, t falls between the canvases by its group's order: 100, 101, 200.
    EXPECT_EQ(Order(), "xbtp");
    // The interface camera has another centre and another size, so using it for t would move the
    // mark.
    EXPECT_EQ(Mark(2), place);

    root.Find("p")->RequireComponent<Probe>().SetSortingOrder(100);
    EXPECT_EQ(Order(), "xpbt");
    root.Find("b")->SetAsFirstSibling();
    EXPECT_EQ(Order(), "xbpt");

    root.Find("World")->RequireComponent<Camera>().SetCullingMask({});
    // The world camera now shows nothing, which removes x but not the lifted t.
    EXPECT_EQ(Order(), "bpt");
}

TEST_F(ScenePassTest, AShakeThrowsTheWorldButNotTheInterface) {
    Make(R"({"Camera": {}, "children": {"w": {"Probe": {}}, "i": {"Probe": {"screen": true}}}})");
    Camera::Main()->SetShakeOffset({1.0f, 0.0f});
    ASSERT_EQ(Order(), "wi");
    // The shake moves the camera right by one unit, 50 pixels here, so the world appears that much
    // further left of the centre at 270.
    EXPECT_NEAR(Mark(0).x, 220.0f, 0.01f);
    EXPECT_NEAR(Mark(1).x, 270.0f, 0.01f);
}

TEST_F(ScenePassTest, ARendererThatThrowsIsLogged_AndLeavesTheOthersInPlace) {
    Make(R"({"children": {"a": {"position": [3, 3], "Probe": {"fails": true}}, "b": {"Probe": {}}}})");
    EXPECT_EQ(Order(), "ab");
    ExpectError("Root/a: cannot draw");
    // The failed probe added no vertices, so index 0 is b. It stands at the centre and not at (3,
    // 3), where the transform left by a would put it.
    EXPECT_NEAR(Distance(Mark(0), {270.0f, 480.0f}), 0.0f, 0.01f);
}

} // namespace
