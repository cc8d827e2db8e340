/*
 * Checks how the camera maps between window, screen and world, and how rigs, shakes and
 * constraints move things. The first tests compare conversions at known corners. The others set up
 * targets or sources, let time pass and compare positions with blends worked out by hand.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/follow/CameraRig.h"
#include "engine/render/follow/CameraShake.h"
#include "engine/render/follow/PositionConstraint.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Allows 0.01 for rounding and prints the actual point when it fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.01f;
}

using CameraTest = EngineTest;

TEST_F(CameraTest, WindowsBeyondTheShownAspectsGetBars_AndNarrowOnesKeepTheWidth) {
    // Between 9:16 and 3:4 the height stays at 19.2 units. Narrower windows keep the width of 10.8
    // and show more height, up to 24. Beyond that come bars: 1920 by 960 uses 960 * 3 / 4 = 720,
    // centred from 600 to 1320. An empty window counts as one pixel.
    const struct {
        Int2 window;
        Rect area;
        Vec2 world;
    } cases[] = {
        {{540, 960}, {{0, 0}, {540, 960}}, {10.8f, 19.2f}},     {{720, 960}, {{0, 0}, {720, 960}}, {14.4f, 19.2f}},
        {{540, 1200}, {{0, 0}, {540, 1200}}, {10.8f, 24.0f}},   {{1920, 960}, {{600, 0}, {1320, 960}}, {14.4f, 19.2f}},
        {{540, 1400}, {{0, 100}, {540, 1300}}, {10.8f, 24.0f}}, {{0, 0}, {{0, 0}, {1, 1}}, {19.2f, 19.2f}},
    };
    Screen& screen = Screen::Get();
    for (const auto& [window, area, world] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
        screen.SetWindowSize(window);
        EXPECT_EQ(screen.GameArea(), area);
        // Window pixels run down and screen pixels run up, so the lower left corner of the area is
        // the screen's origin.
        EXPECT_THAT(screen.FromWindow({area.min.x, area.max.y}), IsAt(0, 0));
        EXPECT_EQ(screen.ToWindow(screen.Size()), Vec2(area.max.x, area.min.y));
        EXPECT_THAT(Camera::MainView().world.Size(), IsAt(world.x, world.y));
    }
}

TEST_F(CameraTest, ConvertsThroughItsViewport) {
    // The upper half of the screen, 480 pixels, shows 2 * 4 = 8 units, thus 60 pixels a unit. The
    // top is at 2 + 4 = 6, and 60 pixels right of the middle is x = 2.
    Make(R"({"position": [1, 2], "Camera": {"orthographicSize": 4, "viewport": [0, 0.5, 1, 0.5]}})");
    EXPECT_THAT(Camera::Main()->WorldToScreen({1.0f, 6.0f}), IsAt(270, 960));
    EXPECT_THAT(Camera::Main()->ScreenToWorld({330.0f, 480.0f}), IsAt(2, -2));
    EXPECT_THAT([&] { Make(R"({"Camera": {"orthographicSize": 0}})"); }, FailsWith("must be above 0"));
}

TEST_F(CameraTest, TheRigBlendsTargetsInAndOut_ThenLetsGo) {
    Object& camera = Make(R"({"position": [0, 1], "CameraRig": {"smoothness": 0}})");
    auto& rig = camera.RequireComponent<CameraRig>();
    Object& hero = Make(R"({"position": [4, 4]})");
    Object& boss = Make(R"({"position": [-8, 1]})");

    // Fully blended in, the hero holds the camera at (4, 3). Half of the second leads halfway
    // there from (0, 1), to (2, 2).
    rig.AddTarget(hero, {1.0f, 0.5f}, 1.0f, {0.0f, 1.0f});
    Wait(0.5f);
    EXPECT_THAT(camera.Position(), IsAt(2, 2));
    // Weighs on x alone, so x goes to the mean of 4 and -8 while y stays with the hero.
    rig.AddTarget(boss, {1.0f, 0.0f});
    Wait(1.0f);
    EXPECT_THAT(camera.Position(), IsAt(-2, 3));

    Destroy(boss);
    rig.RemoveTarget(hero, 1.0f);
    Wait(0.5f);
    EXPECT_THAT(camera.Position(), IsAt(2, 2));
    Wait(1.0f);
    EXPECT_THAT(camera.Position(), IsAt(0, 1));
    // With its last target gone the rig no longer writes the position, so others may set it.
    camera.SetPosition({7.0f, 7.0f});
    Step();
    EXPECT_THAT(camera.Position(), IsAt(7, 7));
}

TEST_F(CameraTest, ShakesDoNotAddUp_EndDuringAPause_AndLeaveTheBattlesDiceAlone) {
    WriteContent("assets/Blast.json", R"({"class": "ShakePreset", "strength": [0.5, 0], "duration": 0.5})");
    Object& camera = Make(R"({"Camera": {}, "CameraShake": {"presets": ["Blast"]}})");
    auto& shake = camera.RequireComponent<CameraShake>();
    // The shake has to run out although game time stands still.
    Time::SetScale(0.0f);
    for (int blast = 0; blast < 5; ++blast) {
        shake.Shake(0);
    }

    float furthest = 0.0f;
    // One frame more than the 30 that half a second takes.
    for (int frame = 0; frame < 31; ++frame) {
        Step();
        furthest = std::max(furthest, Length(Camera::Main()->ShakeOffset()));
        // The shake is kept out of conversions, so a touch means the same place while the picture
        // trembles.
        EXPECT_THAT(Camera::Main()->ScreenToWorld({270.0f, 480.0f}), IsAt(0, 0));
    }
    // Five shakes at once must not go past the strength of a single one.
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.2f), testing::Le(0.5f)));
    EXPECT_EQ(Camera::Main()->ShakeOffset(), Vec2(0.0f));
    // Equal to a fresh source's first bits, so the shake took nothing from the shared one.
    EXPECT_EQ(Random::Get().NextBits(), RandomSource().NextBits());
    EXPECT_THAT([&] { shake.Shake(1); }, FailsWith("Root has no shake preset 1"));
}

TEST_F(CameraTest, AConstraintJumpsToItsSourcesWhenEnabled_AndOutlivesThem) {
    Object& bar = Make(R"({"PositionConstraint": {"enabled": false, "offset": [0, 1]}})");
    auto& constraint = bar.RequireComponent<PositionConstraint>();
    Object& head = Make(R"({"position": [4, 0]})");
    Object& tail = Make(R"({"position": [8, 0]})");
    constraint.AddSource(head, 3.0f);
    constraint.AddSource(tail);
    // Places the bar at once, with no step: x = (3 * 4 + 1 * 8) / 4 = 5, and the offset gives y =
    // 1.
    constraint.SetEnabled(true);
    EXPECT_THAT(bar.Position(), IsAt(5, 1));

    // A destroyed source loses its weight, which leaves the tail alone. With no source at all the
    // bar stays where it was.
    Destroy(head);
    Step(2);
    EXPECT_THAT(bar.Position(), IsAt(8, 1));
    constraint.ClearSources();
    Step();
    EXPECT_THAT(bar.Position(), IsAt(8, 1));
}

} // namespace
