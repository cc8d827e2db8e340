/*
 * Checks which widget a touch reaches and what taps, drags and the wheel do to buttons and scroll
 * views. Tests build a canvas from a template, send pointer input at canvas places turned into
 * window pixels, and step frames so that it takes effect. Clicks go into one counter shared by the
 * buttons of a test, and the scrolling tests read the position of the content.
 */
#include "UiTest.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Survey.h"
#include "engine/ui/TouchReceiver.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TouchTest : public UiTest {
protected:
    void CountClicks(std::string_view path) { Get<Button>(path).OnClick().Add({this, &TouchTest::Count}); }

    /// 1000 pixels of content in a window of 400, with a button at the top and one at the bottom.
    ScrollView& BuildList() {
        Build(R"("List": {"Widget": {"size": 400}, "ScrollView": {"content": "Rows"}, "children": {
            "Rows": {"Widget": {"anchor": "stretchTop", "fit": "Height"}, "VerticalLayout": {"stretch": true},
                     "children": {"First": {"Widget": {"size": 500}, "Button": {}},
                                  "Last": {"Widget": {"size": 500}, "Button": {}}}}}})");
        CountClicks("List/Rows/First");
        // Game time stands still, so coasting and springing back have to run in real time.
        Time::SetScale(0.0f);
        return Get<ScrollView>("List");
    }

    // Runs from 0 at the top to 1000 - 400 = 600 at the bottom, and goes below 0 while the content
    // is pulled past its top.
    float Scrolled() const { return At("List/Rows").LocalPosition().y; }

    int m_Clicks = 0;

private:
    void Count() { ++m_Clicks; }
};

TEST_F(TouchTest, Touches_EndAtWhatIsDrawnLastEvenIfItIsTransparent) {
    Build(R"("Back": {"Widget": {"size": 800}, "Image": {}},
        "Glass": {"Widget": {"size": 200}, "Image": {"color": "#00000000"}, "CanvasGroup": {}},
        "Ghost": {"Widget": {"size": 800}, "Image": {"takesTouches": false}},
        "Collapsed": {"scale": 0, "Widget": {"size": 800}, "Image": {}},
        "Window": {"position": [300, 0], "Widget": {"size": 100}, "Clip": {},
                   "children": {"Wide": {"Widget": {"size": 900}, "Image": {}}}})");
    EXPECT_EQ(HitAt({0, 0}), "Glass");
    // Wide reaches from -150 to 750, but its clipping parent shows it from 250 to 350. So 200
    // falls through to Back, and 500, beyond Back's edge at 400, hits nothing.
    EXPECT_EQ(HitAt({300, 0}), "Wide");
    EXPECT_EQ(HitAt({200, 0}), "Back");
    EXPECT_EQ(HitAt({500, 0}), "");

    Get<CanvasGroup>("Glass").SetBlocksTouches(false);
    EXPECT_EQ(HitAt({0, 0}), "Back");
    At("Back").SetAsLastSibling();
    EXPECT_EQ(HitAt({300, 0}), "Back");
    Root().RequireComponent<Canvas>().SetEnabled(false);
    EXPECT_EQ(HitAt({300, 0}), "");
}

TEST_F(TouchTest, ButtonThatIsNotInteractable_SwallowsTheTap) {
    Build(R"("Under": {"Widget": {"size": 200}, "Button": {}},
             "Group": {"CanvasGroup": {}, "children": {"Over": {"Widget": {"size": 200}, "Button": {}}}})");
    CountClicks("Under");
    CountClicks("Group/Over");
    TapPixel(Pixel({0, 0}));
    // Both buttons feed the same counter, so 1 means that the tap did not reach Under as well.
    EXPECT_EQ(m_Clicks, 1);

    Get<CanvasGroup>("Group").SetInteractable(false);
    TapPixel(Pixel({0, 0}));
    Get<CanvasGroup>("Group").SetInteractable(true);
    Get<Button>("Group/Over").SetInteractable(false);
    TapPixel(Pixel({0, 0}));
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(TouchTest, CanvasAddedAtRunTime_RaisesAWidgetAboveTheBlockerUntilItIsRemoved) {
    Build(R"("Slot": {"Widget": {"size": 200}, "Image": {}},
             "Blocker": {"Widget": {"anchor": "stretch"}, "Image": {}})");
    auto& canvas = At("Slot").AddComponent<Canvas>();
    auto& receiver = At("Slot").AddComponent<TouchReceiver>();
    // Without sorting of its own the new canvas changes no order, and the later sibling stays on
    // top.
    EXPECT_EQ(HitAt({0, 0}), "Blocker");

    canvas.SetOverridesSorting(true);
    canvas.SetSortingOrder(22);
    Step();
    EXPECT_EQ(HitAt({0, 0}), "Slot");
    // A nested canvas keeps the size of its widget instead of covering the view.
    EXPECT_EQ(Box("Slot"), "-100 -100 100 100");
    EXPECT_THAT(VisibleGraphics(), ElementsAre(&Get<Graphic>("Blocker"), &Get<Graphic>("Slot")));

    Destroy(receiver);
    Destroy(canvas);
    Step();
    EXPECT_EQ(HitAt({0, 0}), "Blocker");
    EXPECT_THAT(VisibleGraphics(), ElementsAre(&Get<Graphic>("Slot"), &Get<Graphic>("Blocker")));
}

TEST_F(TouchTest, ReachableButtons_ComeWithAPointThatClicksThem) {
    // The panel hides the middle of Mask, so Mask's point must lie outside the panel's 900 by
    // 1500. Covered is under the panel, Off is not interactable, and Away at 2000 is beyond the
    // screen's upper edge at 960.
    Build(R"("Mask": {"Widget": {"anchor": "stretch"}, "Button": {}},
        "Covered": {"Widget": {"size": 100}, "Button": {}},
        "Panel": {"Widget": {"size": [900, 1500]}, "Image": {}, "children": {
            "Off": {"position": [0, 200], "Widget": {"size": 100}, "Button": {"interactable": false}},
            "Away": {"position": [0, 2000], "Widget": {"size": 100}, "Button": {}},
            "Close": {"position": [0, 400], "Widget": {"size": 100}, "Image": {}, "Button": {}}}})");
    CountClicks("Mask");
    CountClicks("Panel/Close");
    std::vector<std::string> names;
    for (const ReachableButton& reachable : ReachableButtons()) {
        names.push_back(reachable.button->GetObject().Name());
        TapPixel(reachable.windowPixel);
    }
    EXPECT_THAT(names, ElementsAre("Mask", "Close"));
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(TouchTest, DragFromAButton_ScrollsAndCoastsWithoutClicking) {
    BuildList();
    Pull({0, -100}, {0, 0});
    EXPECT_NEAR(Scrolled(), 100.0f, 21.0f);
    Release({0, 0});
    Wait(3.0f);
    const float rest = Scrolled();
    EXPECT_GT(rest, 200.0f);
    Step();
    // Coasting must have come to a full stop, not just slowed down.
    EXPECT_EQ(Scrolled(), rest);
    EXPECT_EQ(m_Clicks, 0);

    // Just below the window's upper edge at 200. First lies there as long as less than 490 is
    // scrolled, since its lower edge is at -300 plus the scrolled way.
    TapPixel(Pixel({0, 190}));
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(TouchTest, ScrollingBeyondAnEnd_GivesWayAndSpringsBack) {
    ScrollView& list = BuildList();
    Pull({0, 150}, {0, -450});
    // The finger goes down by 600, but beyond the end the content follows by less than 200.
    EXPECT_LT(Scrolled(), -50.0f);
    EXPECT_GT(Scrolled(), -200.0f);
    Release({0, -450});
    Wait(1.0f);
    EXPECT_EQ(list.NormalizedPosition(), 1.0f);

    Pull({0, -150}, {0, 400});
    Release({0, 400});
    Wait(2.0f);
    // The spring must settle on the end exactly, 1000 - 400.
    EXPECT_EQ(Scrolled(), 600.0f);
}

TEST_F(TouchTest, WheelAndNormalizedPosition_StayWithinTheContent) {
    ScrollView& list = BuildList();
    Pointer::Get().Wheel(Pixel({0, 0}), {0, -1});
    Wait(1.0f);
    EXPECT_NEAR(Scrolled(), 160.0f, 0.1f);
    Pointer::Get().Wheel(Pixel({0, 0}), {0, 9});
    // Nine notches of 160 would be far more than the way back, so it stops at the top.
    Step(5);
    EXPECT_EQ(Scrolled(), 0.0f);

    Make(R"({"Widget": {"size": 100}})", {.parent = &At("List/Rows")});
    list.SetNormalizedPosition(0.0f);
    // The new row makes the content 1100 high, and 1100 - 400 must hold without a frame in
    // between.
    EXPECT_EQ(Scrolled(), 700.0f);

    At("List/Rows/First").SetActive(false);
    At("List/Rows/Last").SetActive(false);
    // The 100 pixels that are left fit into the window, so there is nothing to scroll and the
    // content returns to the top.
    Wait(1.5f);
    EXPECT_EQ(Scrolled(), 0.0f);
}

} // namespace
