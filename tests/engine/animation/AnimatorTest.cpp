/*
 * Builds animators from JSON, drives them with triggers and bools, and checks the poses of two
 * child objects after a counted number of steps. The expected values assume 60 steps a second.
 * Keyed channels work relative to the object's rest pose, so a scale key multiplies the scale at
 * rest and a position key is added to the position at rest.
 */
#include "engine/animation/animator/Animator.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Adds its mark to the name of an object.
struct Stamp final : StateBehaviour {
    static void Describe(Schema<Stamp>& schema) {
        schema.Field("target", &Stamp::target);
        schema.Field("mark", &Stamp::mark);
    }

    // Appends, so the name ends up as a record of the entries in their order.
    void OnStateEnter(Animator&) override { target->SetName(target->Name() + mark); }

    Ref<Object> target;
    std::string mark;
};

class AnimatorTest : public EngineTest {
protected:
    // The fields are pasted into the Animator's JSON object. Bubble is child 0 and Group is child
    // 1, and the tests fetch them by these numbers.
    Animator& MakeAnimator(std::string_view fields) {
        return Make(fmt::format(R"({{"Animator": {{{}}}, "children": {{"Bubble": {{"position": [5, 6], "scale": 2}},
                                   "Group": {{"CanvasGroup": {{}}}}}}}})",
                                fields))
            .RequireComponent<Animator>();
    }
};

TEST_F(AnimatorTest, Triggers_AreUsedUpAndAClipsEndLeadsOn) {
    Animator& animator = MakeAnimator(R"("realTime": true, "triggers": ["Appear", "Hide"],
        "states": [{"name": "Hidden", "clip": {"Bubble.active": false}},
                   {"name": "Shown", "clip": {"length": 1, "ease": "Linear", "Bubble.scale": [0, 1], "Group.alpha": [0, 1]}},
                   {"name": "Hiding", "clip": {"length": 0.2}}],
        "transitions": [{"to": "Shown", "when": {"Appear": true}}, {"from": "Shown", "to": "Hiding", "when": {"Hide": true}},
                        {"from": "Hiding", "to": "Hidden", "atEnd": true}])");
    const Object& bubble = animator.GetObject().Child(0);
    // Stopped game time must not hold up an animator with realTime.
    Time::SetScale(0);
    EXPECT_FALSE(bubble.IsActive());

    animator.SetTrigger("Hide");
    // Takes the trigger back, as it would otherwise send the animator on to Hiding once it is in
    // Shown.
    animator.ResetTrigger("Hide");
    animator.SetTrigger("Appear");
    // One step takes the transition and 30 play half of the one-second clip. The key is then 0.5,
    // which makes the scale 2 * 0.5 = 1 and the alpha 0.5.
    Step(31);
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_NEAR(bubble.LocalScale().x, 1, 1e-3f);
    EXPECT_NEAR(animator.GetObject().Child(1).RequireComponent<CanvasGroup>().Alpha(), 0.5f, 1e-3f);

    animator.SetTrigger("Hide");
    // Five steps are less than the clip's 0.2 s, or 12 steps, so its end has not yet led on.
    Step(5);
    EXPECT_EQ(animator.StateName(), "Hiding");
    Wait(1);
    // It stays Hidden because "Appear" was used up by the first transition.
    EXPECT_EQ(animator.StateName(), "Hidden");
}

TEST_F(AnimatorTest, LeavingALoop_FadesKeyedChannelsToRestAndLeavesOthersAlone) {
    Animator& animator = MakeAnimator(R"("bools": {"Vibrate": false},
        "states": [{"name": "Still"}, {"name": "Shake", "loop": true, "clip": {"length": 1, "ease": "Linear", "Bubble.x": [0, 8]}}],
        "transitions": [{"to": "Shake", "when": {"Vibrate": true}}, {"to": "Still", "when": {"Vibrate": false}, "fade": 0.5}])");
    Object& bubble = animator.GetObject().Child(0);
    // The clip keys x alone, so this y must survive the loop and the fade.
    bubble.SetLocalPosition({5, 60});
    animator.SetBool("Vibrate", true);
    Step(90);
    animator.SetBool("Vibrate", false);
    Step();
    // After 1.5 s the loop is half-way through its second round: 5 + 8 * 0.5 = 9. The fade starts
    // from this pose.
    EXPECT_NEAR(bubble.LocalPosition().x, 9, 1e-2f);
    Step(15);
    // 15 steps are half of the 0.5 s fade, so x is midway between 9 and the 5 at rest.
    EXPECT_NEAR(bubble.LocalPosition().x, 7, 1e-2f);
    Wait(1);
    EXPECT_EQ(bubble.LocalPosition(), Vec2(5, 60));
}

TEST_F(AnimatorTest, Behaviours_AreToldOfEachEntryAndBelongToTheirClone) {
    // Must come before MakeAnimator, whose JSON names the class.
    Register<Stamp>();
    Animator& animator = MakeAnimator(R"("triggers": ["Go"], "transitions": [{"to": "B", "when": {"Go": true}}],
        "states": [{"name": "A", "behaviours": [{"class": "Stamp", "target": "Bubble", "mark": " a"}]},
                   {"name": "B", "behaviours": [{"class": "Stamp", "target": "Bubble", "mark": " b"}]}])");
    animator.SetTrigger("Go");
    Step(3);
    animator.GetObject().SetActive(false);
    // Reactivating enters the first state again, which adds the second " a". The target is still
    // found although its name has changed.
    animator.GetObject().SetActive(true);
    EXPECT_EQ(animator.GetObject().Child(0).Name(), "Bubble a b a");
}

TEST_F(AnimatorTest, Mistakes_AreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"name": "A"}], "transitions": [{"to": "B", "atEnd": true}])", R"(no state "B")"},
        {R"([{"name": "A"}], "transitions": [{"to": "A", "when": {"Go": true}}])", R"(no trigger "Go")"},
        {R"([{"name": "A", "clip": {"Ghost.x": 1}}])", R"(clip/Ghost.x: there is no object "Ghost")"},
        {R"([{"name": "A", "clip": {"Bubble.alpha": 1}}])", "Bubble has nothing whose alpha"},
        {R"([{"name": "A", "clip": {".active": false}}])", "deactivates its own object"},
    };
    // Each text starts with the array of states and may go on with further fields. These mistakes
    // already surface while the animator is built, whereas an unknown bool is reported when it is
    // set.
    for (const auto& [states, message] : cases) {
        EXPECT_THAT([&] { MakeAnimator(R"("states": )" + states); }, FailsWith(message));
    }
    EXPECT_THAT([&] { MakeAnimator(R"("states": [{"name": "A"}])").SetBool("Go", true); },
                FailsWith(R"(no bool "Go")"));
}

} // namespace
