/*
 * Checks how a skeleton component plays a rig's animations as time passes: which events and
 * completions it reports, in what order, and which pose it shows. `MakeArm` builds an object
 * around one small rig and records each event and completion by name; a test then moves time on,
 * by `Advance` on the skeleton or by `Step` and `Wait` for the whole game, and compares `Heard`
 * and `RootX`. Listeners that replace the animation or switch the object off in the middle of a
 * step are covered too, as are objects tied to single bones.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/SkeletonBone.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SkeletonTest : public EngineTest {
protected:
    // `Swing` moves the root from 0 to 100 in one second, so `RootX` reads as 100 times the
    // animation's time. Its events are written out of order on purpose, since they must be
    // reported by time. `Still` has no length, which makes it the edge case for looping.
    SkeletonTest() {
        WriteContent("rigs/Arm.json", R"({
            "bones": {"arm": {"aim": "mark"}, "hand": {"parent": "arm", "position": [100, 0]}, "mark": {"position": [50, 0]}},
            "slots": {"hand": {"sprite": "Kit/white"}},
            "animations": {
                "Swing": {"length": 1, "ease": "Linear", "events": {"end": 1, "begin": 0, "hit": 0.5}, "root.x": [0, 100]},
                "Hold": {"length": 1, "fade": 0.25, "root.x": 250},
                "Still": {"events": {"begin": 0}}}})");
    }

    // The fields are pasted in front of `"rig"`, so a text that is not empty must end with a
    // comma.
    Skeleton& MakeArm(std::string_view fields = "", std::string_view kind = "SkeletonAnimation") {
        auto& arm = Make(fmt::format(R"({{"{}": {{{} "rig": "Arm"}}}})", kind, fields)).RequireComponent<Skeleton>();
        arm.State().OnEvent().Add(
            {this, [this](const TrackEntry&, const RigEvent& event) { m_Heard.push_back(event.name); }});
        arm.State().OnComplete().Add({this, [this](const TrackEntry& entry) { m_Heard.push_back(entry.Name()); }});
        return arm;
    }

    template <class Function>
    void OnHit(Skeleton& arm, Function function) {
        // This listener comes after the recorder from `MakeArm`, so "hit" is already in `m_Heard`
        // when the function runs. The event is recognised by its address within the rig.
        arm.State().OnEvent().Add(
            {this, [function, hit = arm.GetRig().FindEvent("hit")](const TrackEntry&, const RigEvent& event) {
                 if (&event == hit) {
                     function();
                 }
             }});
    }

    static float RootX(const Skeleton& arm) { return arm.CurrentPose().BoneTransform(0).origin.x; }
    // Empties the record as it is read, so each check covers only what was reported since the one
    // before.
    std::vector<std::string> Heard() { return std::exchange(m_Heard, {}); }

private:
    std::vector<std::string> m_Heard;
};

TEST_F(SkeletonTest, FinishedAnimation_ReportsItsEventsThenCompletesOnceAndStaysCurrent) {
    Skeleton& arm = MakeArm();
    arm.SetAnimation("Swing", false);
    Step();
    // Setting an animation reports nothing by itself; the event at 0 comes with the first step.
    EXPECT_THAT(Heard(), ElementsAre("begin"));
    EXPECT_FALSE(arm.State().Current()->isComplete);

    Wait(3);
    EXPECT_THAT(Heard(), ElementsAre("hit", "end", "Swing"));
    EXPECT_TRUE(arm.State().Current()->isComplete);
    EXPECT_EQ(RootX(arm), 100);

    arm.State().Clear();
    EXPECT_EQ(arm.State().Current(), nullptr);
    EXPECT_EQ(RootX(arm), 0);
}

TEST_F(SkeletonTest, LongStepOfALoop_LosesNoEventAndCompletesEveryLap) {
    Skeleton& arm = MakeArm(R"("animation": "Swing", "speed": 2,)");
    arm.Advance(1.125f);
    // 1.125 seconds at speed 2 are 2.25 seconds of animation: two whole laps, then the "begin" of
    // a third that stands at 0.25.
    EXPECT_THAT(Heard(), ElementsAre("begin", "hit", "end", "Swing", "begin", "hit", "end", "Swing", "begin"));
    EXPECT_EQ(arm.State().Current()->time, 0.25f);
}

TEST_F(SkeletonTest, EmptyLoopsAndAbsurdSteps_DoNotHang) {
    Skeleton& arm = MakeArm(R"("animation": "Still",)");
    Step(2);
    // A loop without length would fit endlessly often into any step, so it makes one lap per step.
    EXPECT_THAT(Heard(), ElementsAre("begin", "Still", "begin", "Still"));

    arm.SetAnimation("Hold", true);
    // None of these may reach the pose as a value that is not finite, nor keep the loop counting
    // laps without end.
    for (const float seconds : {NAN, -1.0f, INFINITY, 1e30f}) {
        arm.Advance(seconds);
        EXPECT_TRUE(std::isfinite(RootX(arm)));
    }
    EXPECT_THROW(arm.State().SetSpeed(NAN), Error);
}

TEST_F(SkeletonTest, AnimationReplacedByAListener_ReportsNothingMore) {
    Skeleton& arm = MakeArm(R"("animation": "Swing",)");
    OnHit(arm, [&arm] {
        EXPECT_EQ(RootX(arm), 50) << "the pose is that of the event";
        arm.SetAnimation("Hold", false);
    });
    std::string heardByLaterListener;
    arm.State().OnEvent().Add(
        Unowned([&](const TrackEntry& entry, const RigEvent&) { heardByLaterListener = entry.Name(); }));

    // The step ends with the replacement: the rest of the 5 seconds is not spent on `Hold`, whose
    // time stays 0.
    arm.Advance(5);
    EXPECT_THAT(Heard(), ElementsAre("begin", "hit"));
    // Listeners further down still get the event under way, with the entry that it belongs to.
    EXPECT_EQ(heardByLaterListener, "Swing");
    EXPECT_EQ(arm.State().Current()->Name(), "Hold");
    EXPECT_EQ(arm.State().Current()->time, 0);
}

TEST_F(SkeletonTest, ObjectDeactivatedByAListener_FallsSilentAndResumesWhereItWas) {
    Skeleton& arm = MakeArm(R"("animation": "Swing", "loop": false,)");
    Object& object = arm.AsComponent().GetObject();
    OnHit(arm, [&object] { object.SetActive(false); });
    // The step breaks off at 0.5, where the listener switches the object off, and the remaining
    // time is dropped.
    arm.Advance(5);
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("begin", "hit"));

    object.SetActive(true);
    // From 0.5 another 0.6 seconds lead past the end at 1, so the rest of the events follow.
    Wait(0.6f);
    EXPECT_THAT(Heard(), ElementsAre("end", "Swing"));
}

TEST_F(SkeletonTest, AnimationSetBeforeActivation_HoldsOverTheStartingOne) {
    Object& object = Make(R"({"active": false, "SkeletonGraphic": {"rig": "Arm", "animation": "Hold"}})");
    const Ref<Skeleton> arm = object.RequireComponent<Skeleton>();
    arm->SetAnimation("Swing", false);
    object.SetActive(true);
    Step(30);
    // 30 steps are half a second, hence 50; had the starting `Hold` won, the root would be at 250.
    EXPECT_NEAR(RootX(*arm), 50, 0.01f);
}

TEST_F(SkeletonTest, NewAnimation_FadesFromTheShownPoseButNotFromOneOutOfSight) {
    Skeleton& arm = MakeArm(R"("animation": "Swing",)");
    arm.Advance(0.5f);
    arm.SetAnimation("Hold", false);
    // The fade begins at the pose last shown, so x does not jump at the moment of the change.
    EXPECT_EQ(RootX(arm), 50);
    arm.Advance(0.125f);
    // Half of the fade of 0.25 seconds has passed, so x is midway between 50 and 250.
    EXPECT_EQ(RootX(arm), 150);
    arm.Advance(0.875f);
    EXPECT_TRUE(arm.State().Current()->isComplete) << "the fade takes no time of its own";

    arm.AsComponent().GetObject().SetActive(false);
    arm.AsComponent().GetObject().SetActive(true);
    arm.SetAnimation("Swing", false);
    // Switching the object off and on puts the old pose out of sight, so `Swing` shows its own
    // start at once.
    EXPECT_EQ(RootX(arm), 0);
}

TEST_F(SkeletonTest, WhatANewAnimationDoesNotKey_IsBackAtRest) {
    Skeleton& arm = MakeArm(R"("animation": "Swing",)");
    Object& object = arm.AsComponent().GetObject();
    const auto outOfSight = [&] {
        object.SetActive(false);
        object.SetActive(true);
    };
    arm.Advance(0.5f);
    ASSERT_EQ(RootX(arm), 50);

    // Out of sight, nothing fades: the pose goes straight from one animation to the other.
    outOfSight();
    arm.SetAnimation("Still", true);
    // `Still` has no key for `root.x`, so the 50 left by `Swing` must not linger.
    EXPECT_EQ(RootX(arm), 0);
    arm.SetAnimation("Swing", true);
    arm.Advance(0.5f);
    ASSERT_EQ(RootX(arm), 50);
    arm.State().Clear();
    EXPECT_EQ(RootX(arm), 0);
}

TEST_F(SkeletonTest, WhileTheGameStandsStill_OnlyRealTimeSkeletonsMove) {
    const Skeleton& game = MakeArm(R"("animation": "Swing",)");
    const Skeleton& real = MakeArm(R"("animation": "Swing", "realTime": true,)", "SkeletonGraphic");
    Time::SetScale(0);
    Step(30);
    EXPECT_EQ(RootX(game), 0);
    // Half a second of real time has passed in 30 steps, although the game's clock stood still.
    EXPECT_NEAR(RootX(real), 50, 0.01f);
}

TEST_F(SkeletonTest, ManualSkeleton_StandsStillAndIsDrawn) {
    auto& arm = dynamic_cast<SkeletonAnimation&>(MakeArm(R"("animation": "Swing", "manual": true,)"));
    Step(30);
    EXPECT_THAT(Heard(), IsEmpty());

    DrawList list;
    list.Reset({100, 100});
    list.PushTransform(Affine::From({50, 50}));
    arm.Draw(list);
    // One slot with a plain sprite makes one quad.
    EXPECT_EQ(list.Vertices().size(), 4u);
}

TEST_F(SkeletonTest, BoneObjects_RideOnTheirBoneOrDragItSoThatAnotherAims) {
    Object& root = Make(R"({"position": [5, 0], "scale": [-1, 1], "SkeletonAnimation": {"rig": "Arm"}, "children": {
        "Mark": {"SkeletonBone": {"bone": "mark"}}, "Hand": {"SkeletonBone": {"bone": "hand"}}}})");
    Object& mark = root.Child(0);
    Step();
    // The hand lies 100 rig units from the root, which are 1 unit in the world; the object's
    // mirrored x turns that into 5 - 1 = 4.
    EXPECT_NEAR(Distance(root.Child(1).Position(), {4, 0}), 0, 1e-4f);

    mark.RequireComponent<SkeletonBone>().SetOverridesPosition(true);
    mark.SetPosition({5, 3});
    Step();
    // The mark now drives its bone and stands right above the arm's origin at (5, 0). The arm aims
    // upward at it and carries the hand to (5, 1).
    EXPECT_NEAR(Distance(root.Child(1).Position(), {5, 1}), 0, 1e-4f);

    mark.RequireComponent<SkeletonBone>().SetOverridesPosition(false);
    Step();
    // Without the override the object follows its bone again, back to the rest place: 5 - 0.5 =
    // 4.5.
    EXPECT_NEAR(Distance(mark.Position(), {4.5f, 0}), 0, 1e-4f);
}

TEST_F(SkeletonTest, UnknownNames_AreErrorsThatNameTheRig) {
    EXPECT_THAT([&] { MakeArm(R"("animation": "Swim",)"); }, FailsWith(R"("Arm" has no animation "Swim")"));
    EXPECT_THAT([&] { MakeArm(R"("skin": "Gold",)"); }, FailsWith(R"("Arm" has no skin "Gold")"));
    EXPECT_THAT([&] { MakeArm().SetAnimation("Swim", true); }, FailsWith(R"("Arm" has no animation "Swim")"));
}

} // namespace
