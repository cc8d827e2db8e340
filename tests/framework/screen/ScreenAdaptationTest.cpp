/*
 * Tests how canvases, cameras and aspect profiles adapt to the screen, and how the phone bridge is
 * asked for facts about the device. Phone stands in for a device with a navigation bar, and the
 * SafeAreaMgr turns the height of that bar into anchors for the safe canvases. The height is not
 * yet there at the first request, so the order of providing the phone, creating a canvas and
 * stepping decides what a test sees. The profiles compare the window's aspect ratio with their
 * entries.
 */
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/services/local/AbsentServices.h"
#include "engine/ui/Canvas.h"
#include "framework/screen/AppHelper.h"
#include "framework/screen/AspectProfiles.h"
#include "framework/screen/SafeAreaMgr.h"
#include "support/GameTest.h"

using Engine::Object;
using Engine::Rect;
using Engine::Vec2;

namespace Core {
namespace {

/// Its navigation bar takes a tenth of the tests' screen.
class Phone final : public Engine::AbsentPhoneBridge {
    std::optional<int> SystemDimension(std::string_view name) const override {
        // 96 is a tenth of a screen 960 high, which gives the 0.1 in the anchors below. Other
        // dimensions are reported as unknown.
        return name == "navigation_bar_height" ? std::optional(96) : std::nullopt;
    }

    // Throws instead of answering, to stand for a device that refuses the query.
    bool CanLaunch(std::string_view) const override { Engine::Fail("refused"); }
};

class ScreenAdaptationTest : public GameTest {
protected:
    Object& MakeSafeCanvas(std::string_view timing) {
        // Doubled braces are literal ones for fmt; the single pair takes the timing. Keys such as
        // "updateTimming" have to keep their spelling, as the component reads them under that
        // name.
        return Make(fmt::format(R"({{
            "Canvas": {{"sortingOrder": 10}},
            "SafeAreaMgr": {{"addSoftkeyArea": true, "updateTimming": ["{}"],
                             "canvasPropertyOverriders": ["Safe", "Back"]}},
            "children": {{
                "Safe": {{"Widget": {{}}, "Canvas": {{}}, "CanvasPropertyOverrider": {{}}}},
                "Back": {{"Widget": {{"anchor": "stretch"}}, "Canvas": {{}},
                          "CanvasPropertyOverrider": {{"isSafeCanvas": false, "additionalSortingOrder": -3}}}}}}}})",
                                timing));
    }

    static Engine::Anchors AnchorsOf(const Object& root, std::string_view child) {
        return root.Find(child)->RequireComponent<Engine::Widget>().Anchor();
    }
};

TEST_F(ScreenAdaptationTest, NavigationBar_GetsRoomFromTheUpdatesAfterItsHeightHasArrived) {
    const Object& withoutBar = MakeSafeCanvas("Update");
    Step(2);
    EXPECT_EQ(AnchorsOf(withoutBar, "Safe"), Engine::Anchors::Stretch());

    Engine::PhoneBridge::Provide<Phone>();
    // This canvas adapts when it is created, before the height is known, and is not updated later,
    // so it stays stretched. The one set to "Update" catches up during the steps, and a third one,
    // created after them, finds the height at once.
    const Object& once = MakeSafeCanvas("Awake");
    const Object& always = MakeSafeCanvas("Update");
    Step(2);
    const Engine::Anchors aboveTheBar{{0.0f, 0.1f}, {1.0f, 1.0f}};
    EXPECT_EQ(AnchorsOf(once, "Safe"), Engine::Anchors::Stretch());
    EXPECT_EQ(AnchorsOf(always, "Safe"), aboveTheBar);
    EXPECT_EQ(AnchorsOf(MakeSafeCanvas("Awake"), "Safe"), aboveTheBar);

    EXPECT_EQ(AnchorsOf(always, "Back"), Engine::Anchors::Stretch());
    // The overrider adds its own order to that of the root canvas: 10 - 3.
    EXPECT_EQ(always.Find("Back")->RequireComponent<Engine::Canvas>().SortingOrder(), 7);
}

TEST_F(ScreenAdaptationTest, GamesCanvas_SortsItsLayers_AndKeepsOnlyScreensAndBarsInTheSafeArea) {
    Engine::PhoneBridge::Provide<Phone>();
    // The first call only gets the height on its way. Without it the canvas created next would
    // find no bar, and the bottoms of 0.1 would be 0.
    SafeAreaMgr::GetNavigationBarHeight();
    const Object& canvas = Make(R"({"extends": "UICanvas"})");
    // Normal and Fixed end above the bar, whereas Popup, Guide and Toast reach down to the
    // screen's edge.
    for (const auto& [layer, order, bottom] : {std::tuple("Normal", 0, 0.1f),
                                               {"Fixed", 20, 0.1f},
                                               {"Popup", 200, 0.0f},
                                               {"Guide", 300, 0.0f},
                                               {"Toast", 400, 0.0f}}) {
        EXPECT_EQ(canvas.Find(layer)->RequireComponent<Engine::Canvas>().SortingOrder(), order) << layer;
        EXPECT_EQ(AnchorsOf(canvas, layer), (Engine::Anchors{{0.0f, bottom}, {1.0f, 1.0f}})) << layer;
    }
}

TEST_F(ScreenAdaptationTest, CameraOverrider_FillsTheSafeAreaUnlessToldToLeaveTheViewport) {
    const Object& root = Make(R"({
        "SafeAreaMgr": {"controlType": "CameraBased", "cameraPropertyOverriders": ["Safe", "Left"]},
        "children": {
            "Safe": {"Camera": {"viewport": [0, 0.5, 1, 0.5]}, "CameraPropertyOverrider": {}},
            "Left": {"Camera": {"viewport": [0, 0.5, 1, 0.5]},
                     "CameraPropertyOverrider": {"isSafeAreaCamera": false, "useFullSize": false}}}})");
    // No bar is present in this test, so the safe area is the whole screen, and it replaces the
    // lower edge of 0.5 from the JSON.
    EXPECT_EQ(root.Find("Safe")->RequireComponent<Engine::Camera>().Viewport(), (Rect{Vec2(0.0f), Vec2(1.0f)}));
    // The JSON gives a corner and a size, Rect two corners: half a height starting at 0.5 ends at
    // 1. With both flags false the viewport stays as written.
    EXPECT_EQ(root.Find("Left")->RequireComponent<Engine::Camera>().Viewport(), (Rect{{0.0f, 0.5f}, Vec2(1.0f)}));
}

TEST_F(ScreenAdaptationTest, Profiles_ApplyTheFirstOfTheClosestOnce) {
    // The size has to be set before the objects exist, because the profiles apply once and the
    // later change to 600 by 800 must not move anything.
    Engine::Screen::Get().SetWindowSize({500, 1000});
    const Object& root = Make(R"({
        "Canvas": {}, "CanvasScaler": {},
        "CanvasScalerProfile": {"profiles": [{"screenMatchMode": "Shrink", "match": 0.25}]},
        "TransformScaleProfile": {"transform": "Art", "isPortrait": true, "profiles": [
            {"aspectRatio": 0.5, "localScale": 2}, {"aspectRatio": 2.25, "localScale": 3},
            {"aspectRatio": 1.75, "localScale": 4}]},
        "RectTransformProfile": {"myRectTransform": "Art", "profiles": [
            {"aspectRatio": 2, "localPos": [1, 1]}, {"aspectRatio": 0.5, "localPos": [0, 40]}]},
        "TransformPositionProfile": {"transform": "Art"},
        "children": {"Art": {"Widget": {}}}})");
    Step();
    Engine::Screen::Get().SetWindowSize({600, 800});
    Step();
    // In portrait the ratio is height by width, here 2. The entries 2.25 and 1.75 are equally
    // close, so the earlier one wins with scale 3. Applied anew at 600 by 800, the ratio of 1.33
    // would have picked 4.
    EXPECT_EQ(root.Find("Art")->LocalScale(), Vec2(3.0f));
    // Without isPortrait the ratio is width by height, 0.5, which matches the second entry
    // exactly.
    EXPECT_EQ(root.Find("Art")->LocalPosition(), Vec2(0.0f, 40.0f));
    EXPECT_EQ(root.RequireComponent<Engine::CanvasScaler>().MatchMode(), Engine::ScreenMatchMode::Shrink);
    EXPECT_EQ(root.RequireComponent<Engine::CanvasScaler>().Match(), 0.25f);
    // An empty list of profiles leaves nothing to choose from, so a direct call to Fix fails.
    EXPECT_THAT([&] { root.RequireComponent<Zeph::TransformPositionProfile>().Fix(); },
                FailsWith("no aspect profiles"));
}

TEST_F(ScreenAdaptationTest, CameraSizeProfile_ActsInTheBattleOnly) {
    // Both scenes have the same content, so the name alone makes the difference. In "Game" the
    // profile's size is multiplied by the viewport's height, 10 * 0.95 = 9.5, while "Main" keeps
    // the reference size.
    for (const auto& [scene, size] : {std::pair("Main", Engine::Camera::ReferenceSize), {"Game", 9.5f}}) {
        WriteContent(fmt::format("scenes/{}.json", scene), R"({"children": {"View": {
            "Camera": {"viewport": [0, 0.05, 1, 0.95]},
            "CameraOrthographicSizeProfile": {"camera": "View", "profiles": [{"orthographicSize": 10}]}}}})");
        Engine::Scenes::Get().Load(scene);
        Step();
        EXPECT_FLOAT_EQ(Engine::Camera::Main()->OrthographicSize(), size) << scene;
    }
}

TEST_F(ScreenAdaptationTest, RaycastArea_TakesTouchesOnTheInterfaceLayer) {
    // At a scale of 0.01 the widget of 200 covers 2 world units, and the touch lands at the middle
    // of the screen.
    const Object& root = Make(R"({"Canvas": {"mode": "World"}, "TouchReceiver": {}, "scale": 0.01,
                                  "children": {"Area": {"Widget": {"size": 200}, "RaycastArea": {}}}})");
    Step();
    EXPECT_EQ(Engine::Pointer::Get().ObjectAt(Engine::Pointer::Locate({270.0f, 480.0f})), root.Find("Area"));
    // The JSON names no layer; the object still ends up on UI.
    EXPECT_EQ(root.Find("Area")->Layer(), Engine::Layers::UI);
}

TEST_F(ScreenAdaptationTest, PhoneThatRefusesToTell_CountsAsNotHavingTheApp) {
    Engine::PhoneBridge::Provide<Phone>();
    EXPECT_FALSE(AppHelper::CheckAppInstalled("org.example.app"));
    // The exception is caught and logged, its message directly after the prefix without a space.
    ExpectError("Exceptionrefused");
}

} // namespace
} // namespace Core
