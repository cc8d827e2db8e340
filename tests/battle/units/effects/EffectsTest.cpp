/*
 * Covers two ways in which content drives effects: a spawner that answers requests raised on a
 * shared asset, and an audio component that turns animation events or its own enabling into
 * sounds. The tests write small JSON assets, rigs, tables and a wave file, build objects from
 * them, and then look at spawned children or at the clips a recording output was asked to start.
 * The audio fixture has to write its content before it restarts the host and reads the database.
 */
#include "battle/units/effects/AudioComponent.h"
#include "battle/units/effects/VfxSpawner.h"
#include "data/Database.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Wave.h"
#include "support/HostTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using VfxTest = HostTest;

TEST_F(VfxTest, Request_SpawnsAListedEffectAtItsWorldPose_WhileASpawnerListens) {
    WriteContent("templates/Puff.json", "{}");
    WriteContent("assets/Catalogue.json", R"({"class": "SOVfxData", "vfx": [{"id": "Merge", "prefab": "Puff"}]})");
    WriteContent("assets/Requests.json", R"({"class": "SOVfxEvent"})");
    Object& spawner = Make(R"({"position": [5, 5], "VfxSpawner": {"vfxData": "Catalogue", "vfxEvent": "Requests"}})");
    const SOVfxEvent& requests = Assets::Get().Load<SOVfxEvent>("Requests");
    Step();
    // The empty id and the unlisted one must be ignored without harm, so three requests leave one
    // child.
    for (const char* id : {"", "Unlisted", "Merge"}) {
        requests.SpawnEffect(id, {1.0f, 2.0f}, 90.0f);
    }
    ASSERT_EQ(spawner.ChildCount(), 1);
    EXPECT_EQ(spawner.Child(0).Position(), Vec2(1.0f, 2.0f));
    EXPECT_EQ(spawner.Child(0).Rotation(), 90.0f);

    ChangeScene();
    // The asset is still readable after the scene is gone, so a spawner that failed to unsubscribe
    // would leave its listener behind here.
    EXPECT_EQ(requests.OnSpawnEffect.Count(), 0);
}

TEST_F(VfxTest, CatalogueWithAnIdTwice_IsRefused) {
    WriteContent("templates/Puff.json", "{}");
    WriteContent("assets/Catalogue.json",
                 R"({"class": "SOVfxData", "vfx": [{"id": "A", "prefab": "Puff"}, {"id": "A", "prefab": "Puff"}]})");
    EXPECT_THAT([] { Assets::Get().Load<SOVfxData>("Catalogue"); }, FailsWith(R"("A" is listed twice)"));
}

// Records clip names instead of sounding them. A looping start gets the prefix "loop of ", which
// lets a test tell music from a single sound.
struct Speaker final : AudioOutput {
    Voice Start(const AudioClip& clip, float, bool loops) override {
        played.push_back(loops ? "loop of " + clip.Name() : clip.Name());
        return {};
    }

    std::vector<std::string> played;
};

class AudioComponentTest : public HostTest {
protected:
    AudioComponentTest() {
        // "Merge" raises "attack" well before "audio", so a cue bound to the wrong event would be
        // heard too early. "Silent" raises "audio" at once but has no row in the sound table.
        WriteContent("rigs/Mime.json", R"({"animations": {
            "Merge": {"length": 0.2, "events": {"attack": 0.05, "audio": 0.15}},
            "Silent": {"length": 0.2, "events": {"audio": 0}}}})");
        WriteContent("tables/SoundAnimation.json", R"({"rows": [
            {"name": "GamePlay", "Animation": "Merge", "Paths": ["Audio/Ding"], "Rate": 1},
            {"name": "BGM", "Animation": "Battle", "Paths": ["Audio/Ding"], "Rate": 1}]})");
        WriteContent("audio/Ding.wav", EncodeWave(std::vector(400, 0.0f), 1, 8000));
        // The running host has read the shipped tables already.
        HostTest::Restart();
        Database::S()->Init();
        AudioOutput::Provide<Speaker>();
    }

    // Taking the list also empties it, so a call returns what was started since the previous call.
    static std::vector<std::string> Played() { return std::exchange(AudioOutput::GetAs<Speaker>().played, {}); }
};

TEST_F(AudioComponentTest, AnimationsCue_PlaysOnItsOwnEventOnly) {
    // The same cue is tried on a skeleton animation, on a skeleton graphic, and without a type on
    // an actor with an Animation component.
    for (const char* json : {
             R"({"SkeletonAnimation": {"rig": "Mime"}, "AudioComponent": {"type": "Animation", "key": "GamePlay"}})",
             R"({"SkeletonGraphic": {"rig": "Mime"}, "AudioComponent": {"type": "Graphic", "key": "GamePlay"}})",
             R"({"AudioComponent": {"key": "GamePlay"}, "Actor": {}, "Animation": {"animation": "."},
                 "SkeletonAnimation": {"rig": "Mime"}})",
         }) {
        SCOPED_TRACE(json);
        Skeleton& skeleton = Make(json).RequireComponent<Skeleton>();
        skeleton.SetAnimation("Silent", false);
        Wait(0.3f);
        skeleton.SetAnimation("Merge", false);
        Wait(0.1f);
        // By now "Silent" has raised its "audio" without a matching row, and "Merge" is 0.1 s in:
        // past "attack" at 0.05 but short of "audio" at 0.15.
        EXPECT_THAT(Played(), IsEmpty());
        Wait(0.2f);
        EXPECT_THAT(Played(), ElementsAre("Ding"));
    }
}

TEST_F(AudioComponentTest, FixedCue_PlaysAtEveryEnable_AsASoundOrAsTheMusic) {
    Object& pooled = Make(R"({"AudioComponent": {"type": "Enable", "key": "GamePlay", "anim": "Merge"}})");
    pooled.SetActive(false);
    Wait(0.2f);
    pooled.SetActive(true);
    Object& map = Make(R"({"AudioComponent": {"type": "Enable", "key": "BGM", "anim": "Battle", "isLoop": true}})");
    // The first sound comes from making the pooled object, the second from enabling it again, and
    // the loop from the map. Disabling adds nothing.
    EXPECT_THAT(Played(), ElementsAre("Ding", "Ding", "loop of Ding"));
    EXPECT_EQ(map.RequireComponent<AudioComponent>().Data()->anim, "Battle");

    // An unknown group is reported as an error while the object is still made; nothing is thrown
    // at the caller.
    Make(R"({"AudioComponent": {"type": "Enable", "key": "Nobody", "anim": "Merge"}})");
    ExpectError(R"(no sound group "Nobody")");
}

} // namespace
