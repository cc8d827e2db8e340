/*
 * Checks where widgets end up under anchors, parents, canvas scaling and layout groups. Tests
 * build a template and compare boxes in canvas pixels from the middle of the canvas, which is 1080
 * by 1920 unless the window changes, so its edges lie at 540 and 960. Where a box is read without
 * a step after a change, the new place must hold at once.
 */
#include "UiTest.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/layout/LineLayout.h"

using namespace Engine;

namespace {

using WidgetTest = UiTest;

TEST_F(WidgetTest, AnchorsPivotAndMargins_PlaceTheRectangle) {
    // Margins run left, top, right, bottom: with 1, 2, 3, 4 the bottom is -960 + 20 + 4 = -936.
    // Four anchor numbers are left, bottom, right and top as shares of the parent, so 0.25 puts
    // the top at -960 + 480 + 20 = -460. Where no pivot is given it follows the anchor, so topLeft
    // places the upper left corner.
    const std::pair<const char*, const char*> cases[] = {
        {R"("size": [200, 100])", "-90 -30 110 70"},
        {R"("anchor": "topLeft", "size": [200, 100])", "-530 880 -330 980"},
        {R"("anchor": "bottom", "pivot": "center", "size": 100)", "-40 -990 60 -890"},
        {R"("anchor": "stretch", "margins": [1, 2, 3, 4])", "-529 -936 547 978"},
        {R"("anchor": "stretchTop", "size": 100, "margins": 40)", "-490 880 510 980"},
        {R"("anchor": [0.5, 0, 1, 0.25])", "10 -940 550 -460"},
    };
    for (const auto& [fields, box] : cases) {
        Build(fmt::format(R"("A": {{"position": [10, 20], "Widget": {{{}}}}})", fields));
        EXPECT_EQ(Box("A"), box) << fields;
    }
    EXPECT_THAT([&] { Make(R"({"Widget": {"anchor": "topleft"}})"); }, FailsWith("topLeft"));
}

TEST_F(WidgetTest, CloningReparentingAndResizing_GiveTruePositionsAtOnce) {
    Build(R"("Panel": {"active": false, "Widget": {"size": 400}})");
    Object& badge = Make(R"({"Widget": {"anchor": "stretchTop", "size": 50},
                             "children": {"Dot": {"Widget": {"anchor": "right", "size": 10}}}})",
                         {.parent = &At("Panel")});
    // The panel's edges are at 200 and the badge fills its upper 50 pixels, so the dot sits at the
    // right edge around a height of 175.
    EXPECT_EQ(Box("Panel/Root/Dot"), "190 170 200 180");
    EXPECT_EQ(badge.Layer(), Layers::UI);

    Get<Widget>("Panel").SetSize({600, 200});
    EXPECT_EQ(Box("Panel/Root/Dot"), "290 70 300 80");

    badge.SetParent(&Root());
    EXPECT_EQ(Box("Root/Dot"), "530 930 540 940");

    badge.RequireComponent<Widget>().SetWidth(100);
    badge.SetPosition({1, 2});
    // The position is in world units of 100 canvas pixels and the pivot is the middle of the top
    // edge, so the badge hangs from 200 down to 150.
    EXPECT_EQ(Box("Root"), "50 150 150 200");
}

TEST_F(WidgetTest, ScreenCanvas_CoversTheViewInEveryMatchMode) {
    Object& camera = Make(R"({"position": [3, 4], "Camera": {"orthographicSize": 5}})");
    Build(R"("Corner": {"Widget": {"anchor": "topRight"}})");
    auto& scaler = Root().AddComponent<CanvasScaler>();
    Screen::Get().SetWindowSize({720, 960});
    // Against 1080 by 1920 the window's factors are 2/3 in width and 1/2 in height. Expand takes
    // the smaller, so the width is 720 / 0.5 = 1440; Shrink takes the larger, so the height is 960
    // / (2/3) = 1440. A match of 0 goes by the width and 1 by the height.
    const std::tuple<ScreenMatchMode, float, Vec2> cases[] = {
        {ScreenMatchMode::Expand, 0.0f, {1440, 1920}},
        {ScreenMatchMode::Shrink, 0.0f, {1080, 1440}},
        {ScreenMatchMode::MatchWidthOrHeight, 0.0f, {1080, 1440}},
        {ScreenMatchMode::MatchWidthOrHeight, 1.0f, {1440, 1920}},
    };
    for (const auto& [mode, match, size] : cases) {
        scaler.SetMatchMode(mode);
        scaler.SetMatch(match);
        // Moves the camera in each round, so that the canvas has to follow it as well.
        camera.SetPosition(camera.Position() + 1.0f);
        Step();
        EXPECT_LT(Distance(Root().RequireComponent<Widget>().Size(), size), 0.1f);
        EXPECT_LT(Distance(At("Corner").Position(), camera.Position() + Vec2(3.75f, 5.0f)), 0.001f);
    }
}

TEST_F(WidgetTest, Row_SharesItsRoomAndFollowsItsActiveChildren) {
    Build(R"("Row": {"Widget": {"size": [640, 100]}, "HorizontalLayout": {"spacing": 10, "padding": 10}, "children": {
        "Back": {"Widget": {"anchor": "stretch"}, "LayoutElement": {"ignoresLayout": true}},
        "A": {"position": [7, 7], "Widget": {"size": [100, 40]}},
        "B": {"Widget": {}, "LayoutElement": {"flexibleWidth": 1, "flexibleHeight": 1}},
        "C": {"Widget": {}, "LayoutElement": {"flexibleWidth": 4}}}})");
    EXPECT_EQ(Box("Row/Back"), "-320 -50 320 50");
    EXPECT_EQ(Box("Row/A"), "-310 -20 -210 20");
    // Padding and spacing leave 600 of the 640 and A takes 100, so B and C share 500 as 1 to 4 and
    // B gets 100. Its flexible height fills the 80 between the paddings.
    EXPECT_EQ(Box("Row/B"), "-200 -40 -100 40");

    At("Row/C").SetActive(false);
    At("Row/A").SetAsLastSibling();
    Step();
    // Without C there is one gap, and B gets 620 - 10 - 100 = 510.
    EXPECT_EQ(Box("Row/B"), "-310 -40 200 40");

    Destroy(At("Row/B"));
    Step(2);
    EXPECT_EQ(Box("Row/A"), "-50 -20 50 20");
}

TEST_F(WidgetTest, NestedLayouts_FitTheirContentInOneFrame) {
    Build(R"("List": {"Widget": {"anchor": "top", "size": 340, "fit": "Height"},
                      "VerticalLayout": {"spacing": 4, "stretch": true}, "children": {
        "Title": {"Widget": {"fit": "Both"}, "HorizontalLayout": {}, "children": {
            "Icon": {"Image": {"sprite": "Kit/icon_gem"}}}},
        "Grid": {"Widget": {"fit": "Height"}, "GridLayout": {"cellSize": [100, 50], "spacing": 20},
                 "children": {"A": {"Widget": {}}, "B": {"Widget": {}}, "C": {"Widget": {}}, "D": {"Widget": {}}}}}})");
    // Three cells of 100 with gaps of 20 fill the width of 340, so D starts a second row and the
    // grid is 120 high. With the icon's 96 and the spacing of 4 the list needs 220.
    EXPECT_EQ(Box("List"), "-170 740 170 960");
    EXPECT_EQ(Box("List/Title/Icon"), "-48 864 48 960");
    EXPECT_EQ(Box("List/Grid/C"), "70 810 170 860");
    EXPECT_EQ(Box("List/Grid/D"), "-170 740 -70 790");

    Get<VerticalLayout>("List").SetEnabled(false);
    At("List/Title").SetActive(false);
    Step();
    // With the list's layout disabled, the grid stays in place although the title above it is
    // gone.
    EXPECT_EQ(Box("List/Grid"), "-170 740 170 860");

    Get<VerticalLayout>("List").SetEnabled(true);
    At("List/Grid/A").SetActive(false);
    // Lays out at once, without a step. The three cells left make a single row, so the list
    // shrinks to 50 and D moves up to the third place.
    Get<Widget>("List").UpdateLayout();
    EXPECT_EQ(Box("List"), "-170 910 170 960");
    EXPECT_EQ(Box("List/Grid/D"), "70 910 170 960");
}

} // namespace
