/*
 * Tests loading by path through the resource manager: objects, sprites and text, then whole scenes
 * with their progress events. Answers are remembered per path, failures included, until the path
 * is unloaded or the helper is replaced. Scene loads run over several frames, so the tests step
 * before they look at the events.
 */
#include "framework/resources/ResMgr.h"

#include "engine/render/Sprite.h"
#include "framework/resources/InternalRes.h"
#include "framework/resources/TextAsset.h"
#include "support/HostTest.h"

using namespace Core;
using Engine::SceneMode;

namespace {

using ResMgrTest = HostTest;

TEST_F(ResMgrTest, AssetsOfEachKindAreFoundByPath) {
    WriteContent("notes.txt", "Hold the fence");
    ResMgr& res = GameCore::Res();
    // A backslash in a path works like a slash.
    EXPECT_EQ(res.LoadGameObjectSync("Kit\\Button")->Name(), "Button");
    EXPECT_EQ(res.LoadSpriteSync("Kit/icon_gem")->name, "icon_gem");
    EXPECT_FALSE(res.LoadGameObjectSync("Absent"));

    std::string text;
    // The callback has run by the time the call returns, so text can be read at once and captured
    // by reference.
    res.LoadTextAsset("notes.txt", {this, [&](const TextAsset* asset) { text = asset->text; }});
    EXPECT_EQ(text, "Hold the fence");
}

TEST_F(ResMgrTest, TheFirstAnswerForAPathHolds_UntilItIsForgotten) {
    ResMgr& res = GameCore::Res();
    // The path holds a sprite, so asking for an object finds none, and that answer then also hides
    // the sprite.
    EXPECT_FALSE(res.LoadGameObjectSync("Kit/icon_gem"));
    EXPECT_EQ(res.LoadSpriteSync("Kit/icon_gem"), nullptr);

    res.Res().UnloadAsset("Kit/icon_gem");
    EXPECT_NE(res.LoadSpriteSync("Kit/icon_gem"), nullptr);
    EXPECT_THAT([&] { res.LoadGameObjectSync("Kit/icon_gem"); }, FailsWith(R"(the asset "Kit/icon_gem" is a)"));

    // A new helper starts without remembered answers; the same request now gives none instead of
    // failing on the sprite.
    res.SetResHelper(std::make_shared<InternalRes>());
    EXPECT_FALSE(res.LoadGameObjectSync("Kit/icon_gem"));
}

TEST_F(ResMgrTest, AWatchedLoadReportsItsProgressAndItsEnd_ButAFailedOneNoSuccess) {
    WriteContent("scenes/Extra.json", "{}");
    WriteContent("scenes/Broken.json", "{");
    std::vector<std::string> heard;
    GameCore::Event().Subscribe<SceneLoadingEventArgs>(
        {this,
         [&](const SceneLoadingEventArgs& e) { heard.push_back(fmt::format("{} {}", e.SceneName, e.Progress)); }});
    GameCore::Event().Subscribe<SceneLoadedEventArgs>(
        {this, [&](const SceneLoadedEventArgs& e) { heard.push_back(e.SceneName + " loaded"); }});

    ResMgr& res = GameCore::Res();
    const SceneLoad load = res.LoadSceneAsync("Extra", SceneMode::Additive);
    // A second request while the scene is still loading joins the running load, so each event
    // below is heard once. After the end the same name starts a new load.
    EXPECT_EQ(res.LoadSceneAsync("Extra", SceneMode::Additive), load);
    Step(5);
    res.LoadSceneAsync("Broken", SceneMode::Additive);
    Step(5);
    ExpectError("Broken");

    EXPECT_THAT(heard, testing::ElementsAre("Extra 0.9", "Extra loaded"));
    EXPECT_NE(res.LoadSceneAsync("Extra", SceneMode::Additive), load);
}

} // namespace
