/*
 * Checks the loading screen on the way from one scene to another, both when the new scene loads
 * and when it fails. The view is shown with the scene's name as its parameter and drives the load
 * itself while the test only steps frames.
 */
#include "framework/views/UILoading.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Survey.h"
#include "engine/ui/Text.h"
#include "support/HostTest.h"

using Core::UILoading;

namespace {

class UILoadingTest : public HostTest {
protected:
    static UILoading* Load(std::string_view scene) { return GameCore::UI().Show<UILoading>(nullptr, {scene}); }
    static const std::string& Scene() { return Engine::Scenes::Get().ActiveName(); }
};

TEST_F(UILoadingTest, TheOldSceneStaysOutOfReachUntilTheBarIsFull_EvenWhilePaused) {
    WriteContent("scenes/Next.json", R"({"children": {"Host": {"BareHost": {}}}})");
    // Without the loading view above it, this button could still be reached.
    Make(R"({"extends": "Kit/Button"})", {.parent = GameCore::UI().MainCanvas()->GetObject().Find("Toast")});
    Engine::Time::SetScale(0.0f);

    const Engine::Ref<Engine::Text> percentage = Load("Next")->GetObject().GetComponentInChildren<Engine::Text>();
    EXPECT_TRUE(Engine::ReachableButtons().empty());
    std::vector<std::string> shown;
    // The label goes away with the old scene, which ends the loop; 200 is only there to stop a
    // load that hangs.
    while (percentage && shown.size() < 200) {
        shown.push_back(percentage->GetText());
        Step();
    }

    EXPECT_EQ(Scene(), "Next");
    EXPECT_EQ(shown.front(), "0%");
    EXPECT_EQ(shown.back(), "100%");
    // 0% to 100% are 101 texts if each frame gains one percent, with up to three frames to spare.
    EXPECT_THAT(shown.size(), testing::AllOf(testing::Ge(101u), testing::Le(104u)));
}

TEST_F(UILoadingTest, ASceneThatCannotBeLoadedGivesTheOldOneBack) {
    WriteContent("scenes/Broken.json", R"({"children": {"Host": {"NoSuchClass": {}}}})");
    // The first has no file, the second names a class that does not exist.
    for (const std::string_view scene : {"Absent", "Broken"}) {
        Load(scene);
        Step(2);
        ExpectError(scene);
        EXPECT_EQ(GameCore::UI().GetActiveView<UILoading>(), nullptr) << scene;
        EXPECT_EQ(Scene(), "Bare");
    }
}

} // namespace
