/*
 * Checks how rig files become bones, slots, skins and animations, and how faulty ones are refused.
 * The fixture writes JSON into the content folder and loads it through `Assets`; an
 * `AnimationState` advanced to one moment then gives a `Pose`, from which the tests read bone
 * origins, slot colours and sprites. Faulty rigs must raise an `Error` that names the file and the
 * place in it. The same holds for a real rig with one value swapped at random.
 */
#include "engine/animation/Pose.h"
#include "engine/assets/Content.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

#include <regex>

using namespace Engine;

namespace {

class RigTest : public EngineTest {
protected:
    // The counter gives each call within a test its own path, so a second rig neither overwrites
    // the first nor is mistaken for it.
    const Rig& Load(std::string_view json) {
        const std::string path = fmt::format("Test{}", m_Count++);
        WriteContent("rigs/" + path + ".json", json);
        return Assets::Get().Load<Rig>(path);
    }

    // Plays the animation unlooped, so that a time past its end does not wrap round to the start.
    static Pose PoseAt(const Rig& rig, std::string_view animation, float time, std::size_t skin = 0) {
        AnimationState state;
        state.Set(rig.RequireAnimation(animation), false);
        state.Advance(time);
        Pose pose;
        pose.Compute(rig, rig.skins[skin], state, {});
        return pose;
    }

private:
    int m_Count = 0;
};

TEST_F(RigTest, Keys_MoveBonesFromTheirRestAndColourSlots) {
    const Rig& rig = Load(R"({
        "bones": {"hand": {"parent": "arm", "position": [10, 0]}, "arm": {"position": [0, 5], "rotation": 45, "scale": 2}},
        "slots": {"star": {"bone": "hand", "sprite": "Kit/icon_star", "alpha": 0}},
        "animations": {"A": {"length": 2, "ease": "Linear",
            "arm.rotation": [0, 90], "arm.scale": 1.5, "arm.opacity": 0.5, "star.color": ["#000000", "#ff0000"],
            "star.alpha": [[0, 0], [2, 1, "InQuad"]], "star.sprite": [[0, null], [1, "Kit/icon_gem"]]}}})");
    const Pose pose = PoseAt(rig, "A", 1);
    // Keys work on top of the rest pose: rotation adds, 45 + 45 = 90 degrees, and scale
    // multiplies, 2 * 1.5 = 3. The hand's offset of 10 thus points straight up and is 30 long,
    // which from the arm at (0, 5) gives (0, 35).
    EXPECT_NEAR(Distance(pose.BoneTransform(rig.RequireBone("hand")).origin, {0, 35}), 0, 1e-4f);
    // Halfway from black to red is 0.5. The alpha key replaces the slot's own 0 with InQuad(0.5) =
    // 0.25, and the arm's opacity of 0.5, passed down to the hand, halves that to 0.125.
    EXPECT_EQ(pose.SlotColor(0), (Color{0.5f, 0, 0, 0.125f}));
    EXPECT_EQ(pose.SlotSprite(0), Sprite::Find("Kit/icon_gem"));
    // Sprite keys switch without blending: the null key holds right up to the moment of the next
    // one.
    EXPECT_EQ(PoseAt(rig, "A", 0.99f).SlotSprite(0), nullptr);
}

TEST_F(RigTest, ExtendedRig_OverridesRetimesAndAliasesWhatItInherits) {
    WriteContent("rigs/Base.json", R"({"animations": {
        "Hit": {"length": 1, "ease": "Linear", "events": {"blow": 0.5}, "root.position": [[0, [0, 0]], [1, [10, 20]]]},
        "Lv1_Hit": "Hit", "Spare": {}}})");
    const Rig& rig = Load(R"({"extends": "Base", "animations": {
        "Hit": {"length": 2, "root.y": 7}, "Flat": {"from": "Hit", "root.y": null}, "Spare": null}})");

    // The new length of 2 stretches the inherited keys, so second 1 is halfway and x is 5, while
    // `root.y` replaces only the y of `root.position`. The inherited alias follows the overridden
    // `Hit`, not the one in Base.
    EXPECT_EQ(PoseAt(rig, "Lv1_Hit", 1).BoneTransform(0).origin, Vec2(5, 7));
    // A null takes y away altogether: it falls back to the rest value 0, not to the 10 that the
    // inherited position key would give.
    EXPECT_EQ(PoseAt(rig, "Flat", 1).BoneTransform(0).origin, Vec2(5, 0));
    // Events are stretched with the keys: 0.5 of a length of 1 becomes 1 of 2.
    EXPECT_EQ(rig.RequireAnimation("Lv1_Hit").cues.at(0).time, 1);
    EXPECT_EQ(rig.FindAnimation("Spare"), nullptr);
}

TEST_F(RigTest, EachSkin_PutsTheBonesOnItsOwnLayersPivots) {
    const Rig& rig = Load(R"({"extends": "Units/Goblin", "animations": {"Rest": {}},
        "skins": {"Human": {"picture": "Units/Soldier", "weapon": "Kit/icon_star"}}})");
    const int head = rig.RequireBone("head");
    EXPECT_NEAR(
        Distance(PoseAt(rig, "Rest", 0).BoneTransform(head).origin, Sprite::Find("Units/Goblin/head")->joint.value()),
        0, 1e-3f);

    // The same animation with the second skin: the head moves to another pivot, and a layer which
    // that skin lacks leaves its slot without a sprite.
    const Pose human = PoseAt(rig, "Rest", 0, 1);
    EXPECT_NEAR(Distance(human.BoneTransform(head).origin, {-1.9f, 51.7f}), 0, 1e-3f);
    EXPECT_EQ(human.SlotSprite(*rig.FindSlot("weapon")), Sprite::Find("Kit/icon_star"));
    EXPECT_EQ(human.SlotSprite(*rig.FindSlot("earBack")), nullptr);
    EXPECT_EQ(*rig.FindSlot("earBack") + 1, rig.FindSlot("head"));
}

TEST_F(RigTest, BrokenRig_IsRefusedWithItsFileAndPlace) {
    WriteContent("rigs/Ring.json", R"({"extends": "Ring"})");
    // Doubled braces come out of `fmt::format` as single ones; the lone pair in the middle takes
    // the body.
    const auto animation = [](std::string_view body) { return fmt::format(R"({{"animations": {{"A": {}}}}})", body); };
    // The first message names Ring.json, where the fault is, and not the test's own file that
    // extends it.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"extends": "Ring"})", R"(rigs/Ring.json: extends: the rig "Ring" extends itself)"},
        {R"({"extends": "None"})", R"(.json: extends: there is no rig "None")"},
        {R"({"bones": {"a": "b", "b": "a"}})", R"(bones/b: the bone "a" depends on itself)"},
        {R"({"bones": {"root": "a", "a": {}}})", R"(bones/root: the root cannot depend on "a")"},
        {R"({"slots": {"a": {"bone": "b"}}})", R"(slots/a/bone: unknown bone "b")"},
        {R"({"slots": {"a": {"sprite": "Kit/none"}}})", "slots/a/sprite: there is no"},
        {R"({"skin": "Kit/white"})", "skin: there is no layered picture"},
        {R"({"extends": "Units/Biped", "skin": "Units/Goblin"})", R"(skin: no slot shows the layer "earBack")"},
        {R"({"extends": "Units/Biped", "skin": "Units/Soldier", "slots": {"hat": {}}})", "slots/hat: no skin has"},
        {animation(R"("A")"), R"(animations/A: the animation "A" is made from itself)"},
        {animation(R"({"length": -1})"), "animations/A/length: expected seconds"},
        {animation(R"({"length": 1e-20})"), "animations/A/length: a length is 0 or"},
        {animation(R"({"length": 1, "events": {"e": 2}})"), "animations/A/events/e: expected seconds from 0 to 1"},
        {animation(R"({"length": 1, "root.x": [[1, 0], [0, 1]]})"), "animations/A/root.x/1: this key is earlier"},
        {animation(R"({"length": 1, "root.position": [3, 4]})"), "root.position/0: a position key is"},
        {animation(R"({"root.x": [1, 2]})"), R"(root.x: values without times need a "length")"},
        {animation(R"({"root.spin": 1})"), R"(root.spin: unknown property "spin")"},
        {animation(R"({"root.alpha": 1})"), R"(root.alpha: unknown slot "root")"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Load(json); }, FailsWith(message));
    }
}

TEST_F(RigTest, MangledRig_IsRefusedOrPlaysSafely) {
    const std::string sound = Content::Get().Read("rigs/Units/Biped.json").value();
    const std::regex value(R"("[^"]*"|-?[0-9.]+|\{\})");
    // Each match holds iterators into `sound`, which must therefore outlive the list and stay
    // unchanged; the rounds below edit a copy.
    const std::vector<std::smatch> values(std::sregex_iterator(sound.begin(), sound.end(), value), {});
    const std::array oddities{"0",  "-1",   "1e38",  "1e-40",     "null",     "[]",
                              "{}", "[[]]", R"("")", R"("root")", R"("Move")"};
    // The fixed seed makes a failing round come up again on the next run.
    RandomSource random(1);
    const auto pick = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };

    for (int round = 0; round < 150; ++round) {
        const std::smatch victim = pick(values);
        // Every third round puts in another value from the same file, well formed but probably out
        // of place; the other rounds use an oddity.
        const std::string replacement = round % 3 == 0 ? pick(values).str() : pick(oddities);
        try {
            const Rig& rig = Load(std::string(sound).replace(victim.position(), victim.length(), replacement));
            for (const RigAnimation& animation : rig.animations) {
                PoseAt(rig, animation.name, random.Value()).Bounds();
            }
        } catch (const Error& error) {
            // Refusal is as good as success if the message begins with the rig's file. An
            // exception of another type gets past this handler and fails the test.
            EXPECT_THAT(error.what(), testing::StartsWith("rigs/Test"));
        }
    }
}

TEST_F(RigTest, EveryShippedRig_Loads) {
    // `List` leaves out the extension, which is the form of path that `Load` takes.
    for (const std::string& path : Content::Get().List("rigs", ".json")) {
        EXPECT_NO_THROW(Assets::Get().Load<Rig>(path)) << path;
    }
}

} // namespace
