/*
 * Checks the animation adapters, players, followers and helper functions against one small rig
 * whose lengths, event times and pose values are known, so the expected results can be worked out
 * by hand. The fixture writes that rig and registers Notebook, and the tests build objects from
 * JSON around it. They then move time with Wait or Step and read the track time, the adapter's
 * answers, the followers' pose or the lines that template callbacks left in a Notebook.
 */
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/animation/SpineExtension.h"
#include "framework/animation/adapters/NullAnimation.h"
#include "framework/animation/components/FollowerSpineBoneGraphic.h"
#include "framework/pools/PoolMgr.h"
#include "support/HostTest.h"

using namespace Engine;
using Core::IAnimation;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Lets templates call back into a test: the names given in Describe are the ones used as
// "Notebook.Event" and "Notebook.Note". An event becomes one line, such as "Wave flap".
struct Notebook final : Component {
    static void Describe(Schema<Notebook>& schema) {
        schema.Operation("Event", &Notebook::Event);
        schema.Operation("Note", &Notebook::Note);
    }

    void Event(const std::string& animation, const std::string& event) { Note(animation + " " + event); }
    void Note(const std::string& text) { notes.push_back(text); }

    std::vector<std::string> notes;
};

class AnimationHelpersTest : public HostTest {
protected:
    AnimationHelpersTest() {
        // Has to come before a template with the key "Notebook" is built.
        Register<Notebook>();
        WriteContent("rigs/Flag.json", R"({
            "bones": {"tip": {"position": [100, 0]}},
            "slots": {"tip": {"sprite": "Kit/white"}},
            "animations": {
                "Wave": {"length": 1, "events": {"flap": 0.25, "snap": 0.5}},
                "WaveOff": {"length": 0.5, "events": {"flap": 0.25}},
                "Fly": {"tip.y": 50, "tip.rotation": 30, "tip.scaleX": 2, "tip.scaleY": 3, "tip.alpha": 0.5}}})");
    }

    /// An object with the skeleton of this class, and further keys.
    Object& MakeFlag(std::string_view keys, std::string_view kind = "SkeletonAnimation") {
        // Doubled braces print as single ones. The keys follow a comma, so they must hold at least
        // one pair; "active": false gives {"SkeletonAnimation": {"rig": "Flag"}, "active": false}.
        return Make(fmt::format(R"({{"{}": {{"rig": "Flag"}}, {}}})", kind, keys));
    }

    IAnimation& MakeAdapter() { return MakeFlag(R"("Animation": {"animation": "."})").RequireComponent<IAnimation>(); }

    // Needs a current track entry, so an animation must have been set and not cleared.
    static float TimeOf(const Object& object) { return object.RequireComponent<Skeleton>().State().Current()->time; }
};

TEST_F(AnimationHelpersTest, Adapter_LeavesTheCurrentAnimationAloneUnlessToldToRestart) {
    IAnimation& adapter = MakeAdapter();
    int completions = 0;
    // Kept in a variable because the same listener has to be named again to unsubscribe it.
    const IAnimation::CompleteListener count = Unowned([&](const TrackEntry&) { ++completions; });
    adapter.SubscribeComplete(count);
    // EnsurePlay answers whether the animation was already current, so the call that starts it
    // gives false.
    EXPECT_FALSE(adapter.EnsurePlay("Wave", false, false));
    Wait(0.6f);
    // Without a restart this call changes nothing, so the track passes its length of 1 s at 1.2 s.
    // Had it restarted, it would stand at 0.6 s and not be complete.
    adapter.Play("Wave", false, false);
    Wait(0.6f);
    EXPECT_TRUE(adapter.EnsurePlay("Wave", false, false));
    EXPECT_TRUE(adapter.IsCurrentAnimationComplete());

    EXPECT_FALSE(adapter.EnsurePlay("Wave", false, true));
    EXPECT_FALSE(adapter.IsCurrentAnimationComplete());
    adapter.UnsubcribeComplete(count);
    // Long enough for the restarted animation to complete again; the count stays at 1 because the
    // listener is gone.
    Wait(1.2f);
    EXPECT_EQ(completions, 1);

    adapter.Stop();
    // With nothing playing the name is empty, and that state counts as complete.
    EXPECT_EQ(adapter.CurrentAnimationName(), "");
    EXPECT_TRUE(adapter.IsCurrentAnimationComplete());
}

TEST_F(AnimationHelpersTest, Adapter_LockedOrAskedForAMissingAnimation_ChangesNothing) {
    IAnimation& adapter = MakeAdapter();
    adapter.Play("Wave", true, false);
    EXPECT_FALSE(adapter.EnsurePlay("Dance", true, false));
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Animation was not found - Dance")));

    adapter.SetLock(true);
    // Wave is current, yet a locked adapter answers false, and the next call shows that even a
    // forced restart is ignored.
    EXPECT_FALSE(adapter.EnsurePlay("Wave", true, false));
    adapter.Play("Fly", true, true);
    EXPECT_TRUE(adapter.IsPlaying("Wave"));
}

TEST_F(AnimationHelpersTest, Group_PlaysInStepAtItsTimeScale_WhichEndsWithTheActivation) {
    Object& group = Make(R"({"GroupAnimation": {"animations": ["Front", "Back"]}, "children": {
        "Front": {"SkeletonAnimation": {"rig": "Flag"}}, "Back": {"SkeletonAnimation": {"rig": "Flag", "speed": 0.5}}}})");
    IAnimation& adapter = group.RequireComponent<IAnimation>();
    EXPECT_FALSE(adapter.IsCurrentAnimationComplete());
    // The second child runs at speed 0.5, so it must show half the time of the first at each
    // check.
    const auto expectAfterATenth = [&](float time) {
        Wait(0.1f);
        EXPECT_NEAR(TimeOf(group.Child(0)), time, 1e-4f);
        EXPECT_NEAR(TimeOf(group.Child(1)), time / 2, 1e-4f);
    };

    adapter.Play("Wave", false, false);
    // At scale 2, a tenth of a second moves the first child by 0.2 s.
    adapter.SetAnimationTimeScale(2.0f);
    expectAfterATenth(0.2f);
    adapter.Pause();
    // The second Pause must not take the paused state for the scale to return to. Resume goes on
    // at 2, from 0.2 to 0.4 s.
    adapter.Pause();
    expectAfterATenth(0.2f);
    adapter.Resume();
    expectAfterATenth(0.4f);
    // Switching the group off and on drops the scale back to 1 but keeps the track: 0.4 + 0.1 =
    // 0.5 s.
    group.SetActive(false);
    group.SetActive(true);
    expectAfterATenth(0.5f);
}

TEST_F(AnimationHelpersTest, Extension_SaysWhetherItStartedOrFoundTheAnimation) {
    using namespace SpineExtension;
    // The object is inactive, so the helpers must work on a graphic that is not being updated.
    auto& flag = MakeFlag(R"("active": false)", "SkeletonGraphic").RequireComponent<SkeletonGraphic>();
    EXPECT_TRUE(IsCurrentAnimationComplete(flag));
    // The two helpers answer in opposite senses: EnsureSetAnimation is true if the animation was
    // found current, ChangeAnimation if it started it.
    EXPECT_FALSE(EnsureSetAnimation(flag, "Wave", false, false));
    EXPECT_TRUE(EnsureSetAnimation(flag, "Wave", false, false));
    EXPECT_FALSE(ChangeAnimation(flag, "Wave", false, false));
    EXPECT_TRUE(ChangeAnimation(flag, "Wave", false, true));
    EXPECT_FALSE(EnsureSetAnimation(nullptr, "Wave", false, false));
    // The search heeds upper and lower case: "ave" is in both names, while "off" does not match
    // "WaveOff".
    EXPECT_THAT(GetAnimationNamesContainString(flag, "ave"), ElementsAre("Wave", "WaveOff"));
    EXPECT_EQ(GetAnimationNameContainString(flag, "off"), std::nullopt);
}

TEST_F(AnimationHelpersTest, EnabledAgain_WorldPlayersRestartAndInterfacePlayersGoOn) {
    // The last number is the track time expected after 0.2 s of play and a switch off and on: 0
    // for a restart, 0.2 for a player that goes on. The OnEnable kinds need no playOnEnable key.
    const std::tuple<std::string, std::string, float> cases[] = {
        {"PlaySpine", R"("playOnEnable": true,)", 0.0f},
        {"PlaySpineOnEnable", "", 0.0f},
        {"PlaySpineGraphic", R"("playOnEnable": true,)", 0.2f},
        {"PlaySpineGraphicOnEnable", "", 0.2f},
    };
    for (const auto& [player, fields, time] : cases) {
        Object& flag =
            MakeFlag(fmt::format(R"("{}": {{{} "skeletonAnimation": ".", "animation": "Wave"}})", player, fields));
        Wait(0.2f);
        flag.SetActive(false);
        flag.SetActive(true);
        EXPECT_NEAR(TimeOf(flag), time, 1e-4f) << player;
    }
}

TEST_F(AnimationHelpersTest, PlaySpine_CanKeepToTheNotificationsOfItsOwnAnimation) {
    Object& flag = MakeFlag(R"("Notebook": {}, "PlaySpine": {"skeletonAnimation": ".", "animation": "Wave",
        "playOnEnable": true, "eventOnlyThisAnimation": true,
        "onEvent": ["Notebook.Event"], "onComplete": ["Notebook.Note"]})");
    // Covers the whole of Wave, with both events and its end. WaveOff then has a flap and an end
    // of its own, which must leave no line.
    Wait(1.1f);
    flag.RequireComponent<Skeleton>().SetAnimation("WaveOff", false);
    Wait(1.1f);
    EXPECT_THAT(flag.RequireComponent<Notebook>().notes, ElementsAre("Wave flap", "Wave snap", "Wave"));
}

TEST_F(AnimationHelpersTest, PooledEffect_ReportsItsEventAndDespawnsItself_EveryTime) {
    WriteContent("templates/Puff.json", R"({"SkeletonAnimation": {"rig": "Flag"}, "Notebook": {}, "SpineDespawner": {},
        "PlaySpineEvent": {"eventName": "snap", "onEventListener": [{"call": "Notebook.Note", "argument": "now"}]},
        "PlaySpineOnEnable": {"skeletonAnimation": ".", "animation": "Wave",
            "onEvent": ["PlaySpineEvent.OnSpineEventHandler"], "onComplete": ["SpineDespawner.Despawn"]}})");
    // The notes are not cleared between uses, so a count equal to the number of uses shows that
    // the pool gave back the same object and that "snap" was noted once each time. Wave lasts 1 s:
    // the effect is still active at 0.9 s and gone at 1.1 s.
    for (std::size_t uses = 1; uses <= 2; ++uses) {
        const Ref<Notebook> puff = GameCore::Pool().Spawn(Template<Notebook>::Load("Puff"));
        Wait(0.9f);
        EXPECT_TRUE(puff->GetObject().IsActive());
        Wait(0.2f);
        EXPECT_FALSE(puff->GetObject().IsActive());
        EXPECT_EQ(puff->notes.size(), uses);
    }
}

TEST_F(AnimationHelpersTest, ManualUpdate_MovesInLongerStepsAndLosesNoTime) {
    Object& flag = MakeFlag(R"("ManualUpdateSkeletonAnimation": {"skeletonAnimation": "."})");
    flag.RequireComponent<Skeleton>().SetAnimation("Wave", false);
    // Frames last 0.02 s, but the skeleton moves only at every second one, by the 0.04 s saved up.
    // After the fourth frame it stands at 0.08 s, so nothing was lost.
    for (const float time : {0.0f, 0.04f, 0.04f, 0.08f}) {
        TheRuntime().Step(0.02f);
        EXPECT_NEAR(TimeOf(flag), time, 1e-5f);
    }
}

TEST_F(AnimationHelpersTest, AnimatorState_StartsItsAnimationOnTheGraphicBelow) {
    Object& sign = Make(R"({"children": {"Flag": {"SkeletonGraphic": {"rig": "Flag"}}}, "Animator": {"states": [
        {"name": "Up", "behaviours": [{"class": "SpineAnimation2Animation", "name": "Wave", "isLoop": true}]}]}})");
    // No test code starts the animation; entering the state does. A looping second leaves 0.5 s
    // after 1.5 s, with some room for the frame in which it starts.
    Wait(1.5f);
    EXPECT_NEAR(TimeOf(sign.Child(0)), 0.5f, 0.05f);
}

TEST_F(AnimationHelpersTest, Follower_TakesPoseAndAlphaFromTheRig_UntilItLetsGo) {
    Object& flag = MakeFlag(R"("position": [10, 20], "children": {"Badge": {"Image": {"color": "#ff0000"},
        "FollowerSpineBoneGraphic": {"type": "Image", "boneName": "tip", "scaleBoneName": "tip", "slotName": "tip"}}})",
                            "SkeletonGraphic");
    Object& badge = flag.Child(0);
    flag.RequireComponent<Skeleton>().SetAnimation("Fly", false);
    Step();
    // Letting go comes before the track is cleared. A badge that still followed would take the
    // rest pose in the next step.
    badge.RequireComponent<FollowerSpineBoneGraphic>().SetFollow(false);
    flag.RequireComponent<Skeleton>().State().Clear();
    Step();
    // Fly lifts the bone from (100, 0) by 50, hence the offset (100, 50). The slot's alpha
    // replaces only the alpha of the image, which stays red.
    EXPECT_LT(Distance(badge.Position(), flag.Position() + Vec2(100, 50)), 1e-3f);
    EXPECT_NEAR(badge.Rotation(), 30.0f, 1e-3f);
    EXPECT_EQ(badge.LocalScale(), Vec2(2, 3));
    EXPECT_EQ(badge.RequireComponent<Image>().Color(), Color(1.0f, 0.0f, 0.0f, 0.5f));

    // There is no rig above this object, so it keeps its own position and raises no error.
    Object& lost = Make(R"({"position": [1, 2], "TextFollowerSpineBoneGraphic": {"boneName": "tip"}})");
    Step();
    EXPECT_EQ(lost.LocalPosition(), Vec2(1, 2));
}

TEST_F(AnimationHelpersTest, TemplateThatNamesWhatTheRigLacks_IsRefused) {
    // The three templates misname an animation, a bone and a slot in turn. Building the object
    // must already fail, with the wrong name in the message.
    for (const std::string_view keys : {R"("PlayClipSpineGraphic": {"skeletonAnimation": ".", "animation": "Typo"})",
                                        R"("TextFollowerSpineBoneGraphic": {"boneName": "Typo"})",
                                        R"("Text": {}, "TextFollowerSpineBoneGraphic": {"slotName": "Typo"})"}) {
        EXPECT_THAT([&] { MakeFlag(keys, "SkeletonGraphic"); }, FailsWith("Typo"));
    }
}

} // namespace
