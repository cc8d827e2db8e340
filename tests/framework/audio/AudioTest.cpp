/*
 * Plays sounds through the host's audio manager and checks them from two sides: what reached the
 * output, noted by Ear, and what each AudioTween told through its callbacks. Heard and Told hand
 * over their lists and leave them empty, so a check covers only what came since the one before.
 * The clips are short and silent, and the waits are given in multiples of their length.
 */
#include "engine/audio/Wave.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/AudioMgr.h"
#include "framework/audio/components/PlaySound.h"
#include "framework/audio/components/SoundButton.h"
#include "support/HostTest.h"

using namespace Core;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes each sound that starts, as "Name", "Name looping" or "Name muted".
struct Ear final : AudioOutput {
    // "muted" means a volume of zero at the start; a change made while the sound plays leaves no
    // note.
    Voice Start(const AudioClip& clip, float volume, bool loops) override {
        heard.push_back(clip.Name() + (loops ? " looping" : "") + (volume == 0.0f ? " muted" : ""));
        return {};
    }

    std::vector<std::string> heard;
};

class SceneAudioTest : public HostTest {
protected:
    // Must agree with the files written below: 2000 samples at 8000 a second last 0.25 s.
    static constexpr float ClipSeconds = 0.25f;

    SceneAudioTest() {
        AudioOutput::Provide<Ear>();
        const std::string wave = EncodeWave(std::vector(2000, 0.0f), 1, 8000);
        WriteContent("audio/A.wav", wave);
        WriteContent("audio/B.wav", wave);
    }

    static AudioMgr& Audio() { return GameCore::Audio(); }
    // Works only while an Ear is the output in use, so a test that restarts the game provides a
    // new one first.
    static std::vector<std::string> Heard() { return std::exchange(AudioOutput::GetAs<Ear>().heard, {}); }
    static std::vector<AudioSource*> Sources() { return GameCore::Self()->GetObject().GetComponents<AudioSource>(); }

    // Adds a note to each of the four callbacks and returns the tween for further use. The text is
    // put together now, so a late callback does not have to ask the tween for its name. The tween
    // must not be null.
    Ref<AudioTween> Watch(Ref<AudioTween> tween) {
        const auto note = [&](std::string what) {
            return Action(this, [this, text = tween->Name() + " " + what] { m_Told.push_back(text); });
        };
        return tween->OnPause(note("paused"))
            .OnResume(note("resumed"))
            .OnStop(note("stopped"))
            .OnComplete(note("done"));
    }

    std::vector<std::string> Told() { return std::exchange(m_Told, {}); }

private:
    std::vector<std::string> m_Told;
};

TEST_F(SceneAudioTest, MuteSwitches_AreStoredForEachPlayerAndOutliveTheGame) {
    const auto stored = [](std::string player) {
        // -1 stands for a key that was never stored. The stored number is the reverse of the
        // switch: 0 for muted, 1 for audible.
        return Preferences::GetInt("AudioManager.AudioPlayer." + player + ".Mute", -1);
    };
    Audio().SetMute<MusicAudioPlayer>(false);
    EXPECT_EQ(stored("MusicAudioPlayer"), -1);
    EXPECT_EQ(stored("UISoundAudioPlayer"), 1);

    Audio().SetMute<SoundAudioPlayer>(true);
    Audio().SetMute<UISoundAudioPlayer>(true);
    EXPECT_EQ(stored("SoundAudioPlayer"), 0);

    Restart();
    AudioOutput::Provide<Ear>();
    EXPECT_TRUE(Audio().GetAudioPlayer<SoundAudioPlayer>()->Mute());
    // Background sound stays audible, while the other two calls go to the players muted before the
    // restart. All three still start; the muted ones do so at zero volume.
    Audio().PlayBGSound({.paths = {"Audio/A"}, .rate = 1.0f});
    Audio().PlayAnimSound({.paths = {"Audio/B"}, .rate = 1.0f});
    Audio().UISoundPlay("Audio/A");
    EXPECT_THAT(Heard(), ElementsAre("A looping", "B muted", "A muted"));

    // Without a player type these calls reach all the sources.
    Audio().SetMute(false);
    Audio().SetVolume(0.5f);
    for (const AudioSource* source : Sources()) {
        EXPECT_FALSE(source->IsMuted());
        EXPECT_EQ(source->Volume(), 0.5f);
    }
    EXPECT_EQ(stored("SoundAudioPlayer"), 1);
}

TEST_F(SceneAudioTest, SoundPlayer_FinishesItsClipBeforeItTakesAnother) {
    const Ref<AudioTween> first = Watch(Audio().Play<SoundAudioPlayer>("Audio/A", false));
    // The player is busy, so the request returns the tween already running and B does not start.
    EXPECT_EQ(Audio().Play<SoundAudioPlayer>("Audio/B", false), first);
    Audio().Pause<SoundAudioPlayer>();
    // Twice the clip's length would end a playing sound; a paused one has to outlast it.
    Wait(2 * ClipSeconds);
    Audio().Resume<SoundAudioPlayer>();
    Wait(2 * ClipSeconds);
    EXPECT_THAT(Told(), ElementsAre("A paused", "A resumed", "A done"));

    Watch(Audio().Play<SoundAudioPlayer>("Audio/B", true));
    // Once the player takes a new sound, the handle to the old one turns empty.
    EXPECT_FALSE(first);
    Wait(2 * ClipSeconds);
    Audio().Stop<SoundAudioPlayer>();
    EXPECT_THAT(Told(), ElementsAre("B stopped"));
    EXPECT_THAT(Heard(), ElementsAre("A", "B looping"));
}

TEST_F(SceneAudioTest, CompletionCallback_CanStartTheNextSound) {
    Audio().Play<MusicAudioPlayer>("Audio/A", false)->OnComplete({this, [this] {
                                                                      Watch(Audio().Play<MusicAudioPlayer>("Audio/B",
                                                                                                           false));
                                                                  }});
    Audio().UISoundPlay("Audio/B")->OnComplete({this, [this] { Watch(Audio().UISoundPlay("Audio/A")); }});
    // Two clips in a row take 0.5 s, so 0.75 s leaves room for both chains. Only the sounds
    // started inside the callbacks are watched, hence two notes.
    Wait(3 * ClipSeconds);
    EXPECT_THAT(Told(), ElementsAre("B done", "A done"));
}

TEST_F(SceneAudioTest, InterfaceSounds_OverlapRetireOneAFrameAndReuseTheirSources) {
    for (int round = 0; round < 2; ++round) {
        const Ref<AudioTween> oldest = Watch(Audio().UISoundPlay("Audio/A"));
        Watch(Audio().UISoundPlay("Audio/B"));
        // The same count in the second round shows that finished sounds give their sources back.
        EXPECT_EQ(Sources().size(), 5u);
        // Steps until the older handle turns empty, and gives up after 60 frames so that a failure
        // cannot hang. Both clips end together, but the second is reported one frame later.
        for (int frame = 0; oldest && frame < 60; ++frame) {
            Step();
        }
        EXPECT_THAT(Told(), ElementsAre("A done"));
        Step();
        EXPECT_THAT(Told(), ElementsAre("B done"));
    }
}

TEST_F(SceneAudioTest, InterfaceSounds_AreControlledOneByOne_AndAnOldHandleReachesNoLaterSound) {
    const Ref<AudioTween> paused = Watch(Audio().UISoundPlay("Audio/A"));
    Watch(Audio().UISoundPlay("Audio/B", true));
    Audio().UISoundPause(paused);
    // The paused clip would have ended in this time, and the looping one does not end by itself.
    Wait(2 * ClipSeconds);
    Audio().UISoundResume(paused);
    Audio().UISoundStop(paused);
    EXPECT_THAT(Told(), ElementsAre("A paused", "A resumed", "A stopped"));

    Watch(Audio().UISoundPlay("Audio/A", true));
    // The handle belongs to a sound that was stopped, so using it must not touch the one started
    // since. The scene change then stops the two that are left, in the order they started.
    Audio().UISoundStop(paused);
    EXPECT_THAT(Told(), IsEmpty());
    ChangeScene();
    EXPECT_THAT(Told(), ElementsAre("B stopped", "A stopped"));
}

TEST_F(SceneAudioTest, Cue_PlaysOneOfItsClipsByItsChance) {
    for (int request = 0; request < 400; ++request) {
        // Half of the 400 requests should play, split between two clips, which makes 100 each. The
        // spread is about 8.7, so a margin of 35 is some four times that.
        Audio().PlayAnimSound({.paths = {"Audio/A", "Audio/B"}, .rate = 0.5f});
    }
    const std::vector<std::string> heard = Heard();
    EXPECT_NEAR(std::ranges::count(heard, "A"), 100, 35);
    EXPECT_NEAR(std::ranges::count(heard, "B"), 100, 35);
}

TEST_F(SceneAudioTest, CueDraws_DifferFromLaunchToLaunch_AndRepeatWithTheGamesSeed) {
    const auto launch = [this](std::uint64_t seed) {
        // The seed is set before the restart so that the new launch begins with it.
        SetSeed(seed);
        Restart();
        AudioOutput::Provide<Ear>();
        ChangeScene();
        for (int request = 0; request < 32; ++request) {
            Audio().PlayAnimSound({.paths = {"Audio/A", "Audio/B"}, .rate = 0.5f});
        }
        return Heard();
    };
    // Seed 1 is used again after seed 2, so the equal list cannot come from draws simply carrying
    // on.
    const std::vector<std::string> first = launch(1);
    EXPECT_NE(launch(2), first);
    EXPECT_EQ(launch(1), first);
}

TEST_F(SceneAudioTest, MissingClipEmptyCueOrClosedModule_PlaysNothing) {
    const Ref<AudioTween> music = Audio().Play<MusicAudioPlayer>("Audio/A", true);
    // Discards the note of the music's start, so the final check sees only later sounds.
    Heard();
    EXPECT_FALSE(Audio().Play<MusicAudioPlayer>("Audio/Nothing", true));
    EXPECT_FALSE(Audio().UISoundPlay(""));
    Audio().PlayAnimSound({.paths = {"Audio/Nothing"}, .rate = 1.0f});
    Audio().PlayBGSound({.rate = 1.0f});
    // The failed requests, one of them to the music player itself, leave the running music alone.
    EXPECT_TRUE(music);

    Audio().OnClose();
    EXPECT_FALSE(Audio().UISoundPlay("Audio/A"));
    Audio().PlayAnimSound({.paths = {"Audio/A"}, .rate = 1.0f});
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SceneAudioTest, SceneWithSourcesOfItsOwn_PlaysEachKindOnItsNamesake) {
    Watch(Audio().Play<MusicAudioPlayer>("Audio/A", true));
    Object& own = Make(R"({"AudioSourcePlayer": {"bg": "Bg", "sound": "Sound", "ui": "UI"}, "children": {
        "Bg": {"AudioSource": {"volume": 0.5}}, "Sound": {"AudioSource": {}}, "UI": {"AudioSource": {}}}})");
    Step();
    // The scene's own sources take over, which ends the music started before.
    EXPECT_THAT(Told(), ElementsAre("A stopped"));
    Audio().SetVolume<MusicAudioPlayer>(0.5f);
    // The source's own volume of 0.5 is multiplied by the player's 0.5.
    EXPECT_EQ(own.Find("Bg")->RequireComponent<AudioSource>().Volume(), 0.25f);
    EXPECT_EQ(&Audio().GetAudioPlayer<SoundAudioPlayer>()->GetAudioSource().GetObject(), own.Find("Sound"));
}

TEST_F(SceneAudioTest, KitButtons_ClickWithTheirOwnSoundOrTheDefault) {
    const std::tuple<std::string, std::string, std::vector<std::string>> cases[] = {
        {"Button", "", {"Click"}},
        {"IconButton", "", {"Tap"}},
        {"CloseButton", "", {"Close"}},
        {"Button", R"("interactable": false)", {"Click"}},
        {"Button", R"("useDefaultSound": false)", {}},
        {"CloseButton", R"("isSoundEnable": false)", {}},
    };
    // The click goes straight to the button's handler. A button that is not interactable still
    // sounds; turning off the default or the sound itself leaves silence.
    for (const auto& [kind, fields, expected] : cases) {
        Make(fmt::format(R"({{"extends": "Kit/{}", "SoundButton": {{{}}}}})", kind, fields))
            .RequireComponent<Button>()
            .OnPointerClick({});
        EXPECT_EQ(Heard(), expected) << kind << fields;
    }

    // The switch is static, so it holds for buttons made afterwards too. The click must still run
    // onClick, seen here by the object going inactive.
    SoundButton::SetEnableSoundButton(false);
    Object& button = Make(R"({"extends": "Kit/Button",
                              "Button": {"onClick": [{"call": "Object.SetActive", "argument": false}]}})");
    button.RequireComponent<SoundButton>().OnPointerClick({});
    EXPECT_FALSE(button.IsActive());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SceneAudioTest, PlaySound_PlacedInAScene_PlaysOnceTheHostRunsAndAtEveryEnable) {
    // The "#hum" suffix lets one object carry a second PlaySound.
    WriteContent("scenes/Loud.json", R"({"children": {"Host": {"BareHost": {}, "children": {"Bell": {
        "PlaySound": {"audioName": ["Audio/A"], "playOnEnable": true},
        "PlaySound#hum": {"audioName": ["Audio/B"], "playOnEnable": true, "playOneShot": false, "loop": true}}}}}})");
    Scenes::Get().Load("Loud");
    Step();
    EXPECT_THAT(Heard(), ElementsAre("A", "B looping"));

    Object& bell = GameCore::Self()->GetObject().Child(0);
    bell.SetActive(false);
    bell.SetActive(true);
    // The one-shot plays again, but B is still looping on the sound player and does not start
    // anew.
    EXPECT_THAT(Heard(), ElementsAre("A"));
    bell.RequireComponent<PlaySound>().Stop();
    EXPECT_FALSE(Audio().GetAudioPlayer<SoundAudioPlayer>()->IsPlaying());
}

TEST_F(SceneAudioTest, TemplateThatNamesNoClip_IsRefused) {
    // SoundButton looks for its clip under Audio/UI, while PlaySound takes the name as a full
    // path. Both fail as the object is built.
    EXPECT_THAT([&] { Make(R"({"SoundButton": {"clickSound": "Thud"}})"); }, FailsWith("Audio/UI/Thud"));
    EXPECT_THAT([&] { Make(R"({"PlaySound": {"audioName": ["Audio/Thud"]}})"); }, FailsWith("Audio/Thud"));
}

} // namespace
