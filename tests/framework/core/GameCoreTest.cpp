/*
 * Runs the host's modules and singletons through frames, scene changes and quits, and checks the
 * order in which they work and go. Test modules note each update and their closing in a journal,
 * and a test singleton carries a number that shows which instance is alive. Modules close while
 * singletons still live, and stay in memory until the next host starts. The last test covers the
 * variables that are reset when a scene ends.
 */
#include "engine/scene/Scenes.h"
#include "framework/core/ModuleMgr.h"
#include "framework/core/MonoSingleton.h"
#include "framework/core/SOResetVariable.h"
#include "support/HostTest.h"

using namespace Core;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Holds only a pointer: the vector belongs to the fixture, so the entries can still be read after
// a quit.
struct Journal : Engine::Facility<Journal> {
    static void Note(std::string entry) { Get().entries->push_back(std::move(entry)); }

    std::vector<std::string>* entries = nullptr;
};

struct Keeper : MonoSingleton<Keeper> {
    static void Describe(Engine::Schema<Keeper>& schema) { schema.Field("gold", &Keeper::gold); }

    int gold = 0;
};

template <char Name>
struct Worker : Module, IUpdate {
    void OnUpdate() override {
        Journal::Note({Name});
        if (work) {
            // The work is cleared before it runs, so it runs once even when it throws.
            std::exchange(work, nullptr)();
        }
    }

    // Reads the singleton while closing, which works only if the singletons outlive the modules.
    void OnClose() override { Journal::Note(fmt::format("{} closes with {} gold", Name, Keeper::S()->gold)); }

    std::function<void()> work;
};

class GameCoreTest : public HostTest {
protected:
    GameCoreTest() {
        Register<Keeper>();
        Journal::Get().entries = &m_Journal;
    }

    // Closing modules still write to the journal, so the quit has to come before this class's
    // vector is destroyed.
    ~GameCoreTest() override { Quit(); }

    std::vector<std::string> m_Journal;
};

TEST_F(GameCoreTest, AModuleMadeInMidWalkJoinsIt_AndAFailureSkipsOnlyThatFrame) {
    const auto first = ModuleMgr::GetModule<Worker<'a'>>();
    first->work = [] { ModuleMgr::GetModule<Worker<'b'>>(); };
    Step();
    first->work = [] { Engine::Fail("it broke"); };
    Step(2);

    ExpectError("it broke");
    // Frame one gives "a" and the newly made "b", frame two stops at the failing "a", and frame
    // three runs both again.
    EXPECT_THAT(m_Journal, ElementsAre("a", "b", "a", "a", "b"));
}

TEST_F(GameCoreTest, AtQuit_ModulesCloseInCreationOrder_WhileTheSingletonsStillLive) {
    ModuleMgr::GetModule<Worker<'b'>>();
    ModuleMgr::GetModule<Worker<'a'>>();
    Keeper::S()->gold = 7;

    Quit();

    EXPECT_THAT(m_Journal, ElementsAre("b closes with 7 gold", "a closes with 7 gold"));
}

TEST_F(GameCoreTest, ASceneChange_KeepsTheClosedModulesUntilTheNextHostStarts) {
    const Engine::Ref<EventMgr> oldBus = GameCore::Event();
    WriteContent("scenes/Hostless.json", "{}");
    Engine::Scenes::Get().Load("Hostless");
    Step();
    // The host is gone, yet its closed event bus is still the one handed out.
    EXPECT_EQ(oldBus, &GameCore::Event());
    EXPECT_FALSE(GameCore::Self());

    ChangeScene();
    EXPECT_FALSE(oldBus);
    EXPECT_TRUE(GameCore::Self());
}

TEST_F(GameCoreTest, ASingleton_ComesFromItsTemplate_OutlastsScenes_AndIsNeverMadeAgain) {
    WriteContent("templates/Keeper.json", R"({"Keeper": {"gold": 3}})");
    const Engine::Ref<Keeper> keeper = Keeper::S();
    ChangeScene();
    EXPECT_EQ(Keeper::S(), keeper);
    EXPECT_EQ(keeper->gold, 3);

    // Once destroyed, the singleton is not made again from its template: asking for it gives null
    // and a log line.
    Engine::Destroy(keeper->GetObject());
    Step();
    EXPECT_FALSE(Keeper::S());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Instance 'Keeper' already destroyed")));
}

TEST_F(GameCoreTest, ASingletonInTheScene_IsAdopted_AndASecondOneReported) {
    Make(R"({"Keeper": {"gold": 1}})");
    Make(R"({"Keeper": {"gold": 2}})");
    EXPECT_EQ(Keeper::S()->gold, 1);
    ExpectError("there should never be more than 1 singleton");
}

TEST_F(GameCoreTest, AtTheScenesEnd_OnlyTheListedFlagsAndNumbersAreReset) {
    WriteContent("assets/Flag.json", R"({"class": "BoolVariable", "value": true})");
    WriteContent("assets/Real.json", R"({"class": "FloatVariable", "value": 2})");
    WriteContent("assets/Word.json", R"({"class": "TextVariable", "value": "kept"})");
    WriteContent("assets/Unlisted.json", R"({"class": "IntVariable", "value": 5})");
    Engine::Assets& assets = Engine::Assets::Get();
    Make(R"({"SOResetVariable": {"variables": ["Flag", "Real", "Word"]}})");
    Step();

    ChangeScene();

    EXPECT_FALSE(assets.Load<Engine::Variable<bool>>("Flag").Value());
    EXPECT_EQ(assets.Load<Engine::Variable<float>>("Real").Value(), 0.0f);
    // The text is listed too, but its type is not one that gets reset.
    EXPECT_EQ(assets.Load<Engine::Variable<std::string>>("Word").Value(), "kept");
    EXPECT_EQ(assets.Load<Engine::Variable<int>>("Unlisted").Value(), 5);
}

} // namespace
