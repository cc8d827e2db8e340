/*
 * Drives the camera manager through scenes with and without a rig and reads the result from the
 * camera centre and the shake component. Most scenes are written as JSON, loaded and stepped once,
 * so that the rig is already there when the manager starts. The first test instead makes its rig
 * afterwards, and the manager must leave it alone.
 */
#include "framework/camera/ProCameraMgr.h"

#include "engine/render/follow/CameraShake.h"
#include "engine/scene/World.h"
#include "support/HostTest.h"

using Engine::Vec2;

namespace Core {
namespace {

class ProCameraMgrTest : public HostTest {
protected:
    ProCameraMgrTest() { WriteContent("assets/Bump.json", R"({"class": "ShakePreset", "duration": 0.2})"); }

    void OpenSceneWith(std::string_view camera) {
        // The doubled braces come out of the formatting as single ones; the lone pair takes the
        // camera's JSON.
        WriteContent("scenes/Rigged.json",
                     fmt::format(R"({{"children": {{"Host": {{"BareHost": {{}}}}, "View": {}}}}})", camera));
        Engine::Scenes::Get().Load("Rigged");
        Step();
    }

    static const Engine::ShakePreset& Bump() { return Engine::Assets::Get().Load<Engine::ShakePreset>("Bump"); }
};

TEST_F(ProCameraMgrTest, SceneThatStartedWithoutARig_IgnoresAllButTheQuestionForTheCentre) {
    Engine::Object& lateRig = Make(R"({"Camera": {}, "CameraRig": {}, "CameraShake": {"presets": ["Bump"]}})");
    const ProCameraMgr& camera = GameCore::ProCamera();
    camera.Shake(0);
    camera.Shake(Bump());
    camera.AddFollowTarget(lateRig);
    camera.RemoveFollowTarget(lateRig);
    EXPECT_FALSE(lateRig.RequireComponent<Engine::CameraShake>().IsShaking());
    EXPECT_THAT([&] { camera.CameraViewCenterPosition(); }, FailsWith("no camera rig"));
}

TEST_F(ProCameraMgrTest, RigWithoutAShake_StillFollows) {
    OpenSceneWith(R"({"Camera": {}, "CameraRig": {"smoothness": 0}})");
    const ProCameraMgr& camera = GameCore::ProCamera();
    Engine::Object& target = Make(R"({"position": [4, 6]})");
    camera.Shake(0);
    // The weights are 1 across and 0 upwards, so the target at (4, 6) counts as (4, 0), and the
    // offset makes it (5, 0).
    camera.AddFollowTarget(target, 1.0f, 0.0f, 0.0f, {1.0f, 0.0f});
    Step(2);
    EXPECT_EQ(camera.CameraViewCenterPosition(), Vec2(5.0f, 0.0f));

    camera.RemoveFollowTarget(target);
    Step(2);
    EXPECT_EQ(camera.CameraViewCenterPosition(), Vec2(0.0f));
}

TEST_F(ProCameraMgrTest, RigWithAShake_ShakesByIndexAndByPreset) {
    OpenSceneWith(R"({"Camera": {}, "CameraRig": {}, "CameraShake": {"presets": ["Bump"]}})");
    const auto& shake = *Engine::World::Get().FindFirst<Engine::CameraShake>();
    GameCore::ProCamera().Shake(0);
    EXPECT_TRUE(shake.IsShaking());
    // The preset lasts 0.2 seconds, so this wait outlasts it.
    Wait(0.5f);
    EXPECT_FALSE(shake.IsShaking());
    GameCore::ProCamera().Shake(Bump());
    EXPECT_TRUE(shake.IsShaking());
}

} // namespace
} // namespace Core
