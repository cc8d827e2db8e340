/*
 * Checks when objects receive their callbacks as scenes load, run and close. Probes add a name and
 * a callback to a trace, which TakeTrace returns and empties, so each comparison covers only what
 * happened since the last one. Functions attached with At interfere from within a callback, by
 * creating, destroying or switching objects midway. Loading and destroying are only requested at
 * first and carried out by the next Step, so tests step before they look.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace {

class LifecycleTest : public ProbeTest {
protected:
    LifecycleTest() {
        // Host stands last among the roots, so its callbacks coming first cannot be due to its
        // position. Off stays without callbacks until something activates it.
        WriteContent("scenes/One.json", R"({"children": {
            "A": {"Probe": {}, "children": {"B": {"Probe": {}}}},
            "Off": {"active": false, "Probe": {}},
            "Host": {"HostProbe": {}}}})");
        WriteContent("scenes/Two.json", R"({"children": {"Next": {"Probe": {}}}})");
    }

    void Open(std::string_view scene) {
        Scenes::Get().Load(scene);
        Step();
        // Throws away the callbacks of the opening, so that a test's trace begins with its own
        // actions.
        TakeTrace();
    }
};

TEST_F(LifecycleTest, TheHostGoesFirst_AndTheStartQueueIsEmptiedBeforeAnyUpdate) {
    At("Host.start", [](Object&) {
        MakeProbe("Made");
        // Root 1 is Off. It and the new object come to life while the starts are running, and both
        // must still start before the first frame callback.
        World::Get().Roots()[1]->SetActive(true);
    });
    Scenes::Get().Load("One");
    EXPECT_EQ(TakeTrace(), "");

    // Frame callbacks are expected even while the time scale is zero.
    Time::SetScale(0.0f);
    Step();

    EXPECT_EQ(TakeTrace(), "Host.create A.create B.create Host.enable A.enable B.enable "
                           "Host.start Made.create Made.enable Off.create Off.enable "
                           "A.start B.start Off.start Made.start "
                           "Host.frame A.frame B.frame Off.frame Made.frame");
}

TEST_F(LifecycleTest, StartWaitsForActivity_AndRunsOnce) {
    Object& object = MakeProbe("A");
    // Switched off before its first step, the object has been enabled but not started. The start
    // must wait until it is active again.
    object.SetActive(false);
    Step();
    EXPECT_EQ(TakeTrace(), "A.create A.enable A.disable");

    object.SetActive(true);
    Step();
    object.RequireComponent<Probe>().SetEnabled(false);
    Step();
    object.RequireComponent<Probe>().SetEnabled(true);
    Step();
    EXPECT_EQ(TakeTrace(), "A.enable A.start A.frame A.disable A.enable A.frame");
}

TEST_F(LifecycleTest, AnObjectMayDeactivateOrDestroyItself_FromAnyCallback) {
    for (const char* callback : {"create", "enable", "start", "frame", "disable", "destroy"}) {
        for (const bool destroys : {false, true}) {
            SCOPED_TRACE(callback);
            At(std::string("Root.") + callback,
               [destroys](Object& self) { destroys ? Destroy(self) : self.SetActive(false); });
            const Ref<Object> root = Make(R"({"Probe": {}, "children": {"Kid": {"Probe": {}}}})");
            // Two steps let the start and frame callbacks come round as well.
            Step(2);
            // The reference is empty if the object has already destroyed itself.
            if (root) {
                Destroy(*root);
            }
            Step();
            // The attached function must not carry over into the next round, which uses the same
            // names.
            ProbeScript::Get().at.clear();

            const std::string trace = TakeTrace();
            for (const std::string name : {"Root", "Kid"}) {
                // Callbacks come in pairs: either both were called or neither was. Comparing the
                // first and last position of destroy shows that it ran at most once.
                EXPECT_EQ(trace.find(name + ".enable") == trace.npos, trace.find(name + ".disable") == trace.npos);
                EXPECT_EQ(trace.find(name + ".create") == trace.npos, trace.find(name + ".destroy") == trace.npos);
                EXPECT_EQ(trace.find(name + ".destroy"), trace.rfind(name + ".destroy"));
            }
            EXPECT_EQ(World::Get().ObjectCount(), 0);
        }
    }
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrame_AndTakesWhatItsCallbacksMark) {
    const Ref<Object> parent = MakeProbe("A");
    const Ref<Object> child = MakeProbe("B", parent.Get());
    const Ref<Object> other = MakeProbe("C");
    const Ref<Probe> removed = other->AddComponent<Probe>();
    Step();
    TakeTrace();
    // C is marked while the destroying is already under way, and must go in the same step.
    At("A.destroy", [&](Object&) { Destroy(*other); });
    // B is still reachable here, because memory is freed only after the callbacks have run.
    At("C.destroy", [&](Object&) { EXPECT_TRUE(child); });

    Destroy(*child);
    Destroy(*parent);
    Destroy(*removed);
    // A component marked for destruction is no longer found, although its callbacks have yet to
    // run.
    EXPECT_EQ(other->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(TakeTrace(), "");
    Step();

    EXPECT_FALSE(parent || child || other || removed);
}

TEST_F(LifecycleTest, ASceneChange_RunsEveryCallbackHostFirst_ThenFreesTheMemory) {
    Open("One");
    const Ref<Object> host = World::Get().Roots().back();
    const Ref<Object> kept = MakeProbe("Kept");
    kept->KeepAcrossScenes();
    Step();
    At("B.destroy", [&](Object&) {
        // Host had its destroy callback before this one, but its memory must last until all
        // callbacks are done.
        EXPECT_TRUE(host);
        MakeProbe("Straggler");
    });
    TakeTrace();

    Scenes::Get().Load("Two");
    Scenes::Get().Load("One");
    Step();

    // The first of the two requests is the one carried out. What B's callback creates is destroyed
    // before the new scene begins, Off leaves no trace for never having been active, and Kept goes
    // on with its frames.
    EXPECT_EQ(TakeTrace(), "Host.disable Host.destroy A.disable B.disable A.destroy B.destroy "
                           "Straggler.create Straggler.enable Straggler.disable Straggler.destroy "
                           "Next.create Next.enable Next.start Kept.frame Next.frame");
    EXPECT_FALSE(host);

    // The quit notice goes out in the order of coming to life; the scenes are torn down before what is kept.
    Quit();
    EXPECT_EQ(TakeTrace(), "Kept.quit Next.quit Next.disable Next.destroy Kept.disable Kept.destroy");
}

TEST_F(LifecycleTest, NothingSlipsOutOfASceneThatIsClosing) {
    Open("One");
    const Ref<Object> child = World::Get().Roots().front()->Child(0);
    // Asks to keep the child when its scene is already closing, which must not save it.
    At("A.destroy", [&](Object&) { child->KeepAcrossScenes(); });
    // The routine is still waiting when the scene closes, so destroying it runs the destructor of
    // its local and creates an object in the middle of the teardown. The lambda captures nothing,
    // since the closure is gone after this statement while the routine lives on.
    child->RequireComponent<Probe>().StartRoutine([]() -> Routine {
        struct Farewell {
            ~Farewell() { MakeProbe("Straggler"); }
        } farewell;
        co_await Seconds(100.0f);
    }());

    Scenes::Get().Load("Two");
    Step();

    EXPECT_FALSE(child);
    EXPECT_THAT(TakeTrace(), testing::HasSubstr("Straggler.destroy Next.create"));
}

TEST_F(LifecycleTest, EnablingWhatIsEnabledAlready_DoesNotOvertakeTheCreates) {
    // The component is enabled already, so this must do nothing. Enabling it on the spot would put
    // Root.enable before Kid.create.
    At("Root.create", [](Object& self) { self.RequireComponent<Probe>().SetEnabled(true); });
    Make(R"({"Probe": {}, "children": {"Kid": {"Probe": {}}}})");
    EXPECT_EQ(TakeTrace(), "Root.create Kid.create Root.enable Kid.enable");
}

TEST_F(LifecycleTest, ABackgroundLoadRestsAtNineTenthsWhileHeld) {
    Open("One");
    const auto load = Scenes::Get().LoadAsync("Two");
    load->SetAllowActivation(false);
    // Far more steps than the load needs, to show that it rests at 0.9 and leaves the old scene
    // active.
    Step(10);
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(Scenes::Get().ActiveName(), "One");

    load->SetAllowActivation(true);
    Step();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes::Get().ActiveName(), "Two");
}

TEST_F(LifecycleTest, AnAdditiveSceneComesAndGoes_AndABrokenOneChangesNothing) {
    WriteContent("scenes/Broken.json", R"({"children": {"A": {"Prob": {}}}})");
    Open("One");
    const int before = World::Get().ObjectCount();

    Scenes::Get().Load("Two", SceneMode::Additive);
    // The scene exists, so the call itself succeeds and the unknown class is logged during the
    // step. An unknown scene name, as at the end of this test, throws at once.
    Scenes::Get().Load("Broken");
    Step();
    ExpectError("scenes/Broken.json: children/A/Prob: unknown class");
    // Only Next has been added: the broken scene neither created anything nor closed what was
    // open.
    EXPECT_EQ(World::Get().ObjectCount(), before + 1);

    Scenes::Get().UnloadAsync("Two");
    Step();
    EXPECT_EQ(World::Get().ObjectCount(), before);
    EXPECT_EQ(Scenes::Get().ActiveName(), "One");
    EXPECT_THAT([] { Scenes::Get().Load("Nowhere"); }, FailsWith(R"(no scene "Nowhere")"));
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithThePath_AndTheFrameGoesOn) {
    Open("One");
    At("B.frame", [](Object&) { Fail("it broke"); });
    MakeProbe("Last");
    Step();

    ExpectError("A/B: it broke");
    EXPECT_THAT(TakeTrace(), testing::EndsWith("Last.frame"));
}

TEST_F(LifecycleTest, FindFirstIsTheFrontOfFindAll_AcrossRootsAndPastInactiveOnes) {
    Open("One");
    const auto first = [] { return World::Get().FindFirst<Probe>(); };
    const auto front = [] {
        const std::vector<Probe*> all = World::Get().FindAll<Probe>();
        return all.empty() ? nullptr : all.front();
    };
    EXPECT_EQ(first(), &World::Get().Roots()[0]->RequireComponent<Probe>());

    // This hides B along with A, and Off was never active, so the search has to go on to Host, the
    // third root.
    World::Get().Roots()[0]->SetActive(false);
    EXPECT_EQ(first(), front());
    EXPECT_TRUE(dynamic_cast<HostProbe*>(first()));

    World::Get().Roots()[2]->SetActive(false);
    EXPECT_EQ(first(), nullptr);
    EXPECT_EQ(front(), nullptr);
}

TEST_F(LifecycleTest, WorldPosesFollowTheParents_AndSurviveReparenting) {
    Object& parent =
        Make(R"({"position": [1, 2], "rotation": 90, "scale": 2, "children": {"Kid": {"position": [1, 0]}}})");
    Object& kid = parent.Child(0);
    // Scaled by 2 and turned by 90 degrees, (1, 0) becomes (0, 2), and the parent's (1, 2) makes
    // it (1, 4).
    EXPECT_NEAR(Distance(kid.Position(), {1.0f, 4.0f}), 0.0f, 1e-5f);

    parent.SetLocalPosition({0.0f, 0.0f});
    // With the parent at the origin the child stands at (0, 2). Without a parent, its local values
    // must take over the whole world pose, rotation and scale included.
    kid.SetParent(nullptr, Keep::WorldPose);
    EXPECT_NEAR(Distance(kid.LocalPosition(), {0.0f, 2.0f}), 0.0f, 1e-5f);
    EXPECT_EQ(kid.LocalRotation(), 90.0f);
    EXPECT_EQ(kid.LocalScale(), Vec2(2.0f));

    parent.SetParent(&kid);
    // The parent is now below its former child, so this would close a loop.
    EXPECT_THAT([&] { kid.SetParent(&parent); }, FailsWith("cannot be put under"));
}

} // namespace
