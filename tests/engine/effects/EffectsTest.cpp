/*
 * Drives particle emitters, trails and shines frame by frame and checks what they draw. Objects
 * are made from JSON and time is advanced with Step or Wait. Drawn then has the renderer fill a
 * draw list, and the box around its vertices is compared with positions worked out by hand, at 100
 * pixels a unit.
 */
#include "engine/effects/Particles.h"
#include "engine/effects/Shine.h"
#include "engine/effects/Trail.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

#include <glm/common.hpp>

using namespace Engine;

namespace {

class EffectsTest : public EngineTest {
protected:
    /// The box around what a renderer draws, in reference pixels from the world's origin.
    static std::optional<Rect> Drawn(Renderer& renderer) {
        // The world's origin is put at (1000, 1000) of the list. The loop below takes that shift
        // out again and flips y, so that up is positive. Without vertices the box stays empty,
        // which is how the tests see that nothing is drawn.
        DrawList list;
        list.Reset(Vec2(2000));
        list.PushTransform(Affine::From(Vec2(1000), 0, Vec2(PixelsPerUnit)));
        renderer.Draw(list);
        std::optional<Rect> box;
        for (const Vertex& vertex : list.Vertices()) {
            const Vec2 point{vertex.position.x - 1000, 1000 - vertex.position.y};
            box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
        }
        return box;
    }
};

TEST_F(EffectsTest, Emitter_BurstsStreamsAndDiesDownWithoutTheGamesRandomSource) {
    Random::Provide(7);
    // 5 at once and 10 a second for 1.05 seconds make 15. None lives less than 2 seconds, so all
    // are there at 1.5; the last is gone by 1.05 + 3 = 4.05, before the check at 4.5.
    auto& sparks = Make(R"({"ParticleGraphic": {"sprite": "Kit/sparkle", "realTime": true, "burst": 5, "rate": 10,
                            "duration": 1.05, "lifetime": [2, 3]}})")
                       .RequireComponent<Particles>();
    // Stops game time, which an emitter in real time must not notice.
    Time::SetScale(0);
    EXPECT_EQ(sparks.ParticleCount(), 5);
    Wait(1.5f);
    EXPECT_EQ(sparks.ParticleCount(), 15);
    Wait(3);
    EXPECT_FALSE(sparks.IsPlaying());
    // A fresh source with the same seed gives the same next bits only if the emitter drew nothing
    // from the shared one.
    EXPECT_EQ(Random::Get().NextBits(), RandomSource(7).NextBits());

    sparks.Play();
    sparks.AsComponent().GetObject().SetActive(false);
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(EffectsTest, Particle_FliesItsArcWithItsEmitterOrInTheWorld) {
    for (const bool worldSpace : {false, true}) {
        Object& object =
            Make(fmt::format(R"({{"ParticleRenderer": {{"sprite": "Kit/white", "worldSpace": {}, "burst": 1,
            "speed": 200, "direction": 0, "spread": 0, "gravity": 400, "size": 40, "sizeOverLife": [1, 0]}}}})",
                             worldSpace));
        // The particle has already left from the origin, so this move of 300 pixels carries it
        // along only when it is not in world space.
        object.SetPosition({0, 3});
        Step(30);
        const Rect box = Drawn(object.RequireComponent<Renderer>()).value();
        // After half a second x is 200 * 0.5 = 100 and y is -400 * 0.5² / 2 = -50, or 250 with the
        // emitter's 300 added. The size has shrunk halfway, from 40 to 20.
        EXPECT_NEAR(Distance(box.Center(), {100, worldSpace ? -50 : 250}), 0, 0.1f);
        EXPECT_NEAR(box.Size().x, 20, 0.1f);
    }
}

TEST_F(EffectsTest, Trail_CoversTheRecentWayAndStartsAfreshWhenEnabled) {
    Object& object = Make(R"({"TrailRenderer": {"lifetime": 0.5, "width": 20}})");
    auto& trail = object.RequireComponent<Renderer>();
    for (int frame = 1; frame <= 60; ++frame) {
        object.SetPosition({0.1f * static_cast<float>(frame), 0});
        Step();
    }
    // The object moves 10 pixels a frame and ends at 600. A lifetime of half a second keeps 30
    // frames, thus 300 pixels, and the width of 20 reaches 10 to either side.
    EXPECT_NEAR(Distance(Drawn(trail).value().min, {300, -10}), 0, 0.5f);
    EXPECT_NEAR(Distance(Drawn(trail).value().max, {600, 10}), 0, 0.5f);

    // Had the old points survived the switch, the jump back to the origin would be drawn as a
    // streak.
    object.SetActive(false);
    object.SetPosition({0, 0});
    object.SetActive(true);
    Step(2);
    EXPECT_FALSE(Drawn(trail));
}

TEST_F(EffectsTest, Shine_SweepsOnceAndStaysWithinItsPicture) {
    Object& object = Make(R"({"position": [1, 0], "SpriteRenderer": {"sprite": "Kit/icon_star"},
                              "ShineRenderer": {"duration": 1, "width": 20, "direction": 0}})");
    auto& shine = object.RequireComponent<ShineRenderer>();
    EXPECT_FALSE(Drawn(shine));

    shine.Play();
    Step(30);
    // Halfway through, the band of 20 is centred on the star at x = 100, and its height is cut to
    // the picture's.
    EXPECT_NEAR(Distance(Drawn(shine).value().min, {90, -48}), 0, 0.1f);
    EXPECT_NEAR(Distance(Drawn(shine).value().max, {110, 48}), 0, 0.1f);
    Wait(0.6f);
    EXPECT_FALSE(Drawn(shine));
}

} // namespace
