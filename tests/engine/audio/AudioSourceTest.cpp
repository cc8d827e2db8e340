/*
 * Checks clips and the sources that play them against game time, without listening to any sound.
 * Clips are written as files and loaded by resource path; a source is then made from JSON, and
 * `Wait` moves its playback on. Position and `IsPlaying` must follow the clip's length even when
 * nothing can be heard.
 */
#include "AudioTest.h"
#include "engine/time/Time.h"
#include "support/SampleFile.h"

namespace {

using namespace Engine;

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, Clips_AreFoundByResourcePathAndKnowTheirLength) {
    WriteContent("audio/Music/Tone.ogg", SampleFile("engine/audio/Tone.ogg"));
    const AudioClip& music = Assets::Get().Load<AudioClip>(R"(Audio\Music\Tone)");
    EXPECT_EQ(music.Name(), "Tone");
    EXPECT_FLOAT_EQ(music.Length(), 12.0f);
    EXPECT_FLOAT_EQ(MakeClip("UI/Blip", 0.25f).Length(), 0.25f);
    EXPECT_EQ(Assets::Get().Find<AudioClip>("Audio/UI/Nothing"), nullptr);
    EXPECT_EQ(Assets::Get().Find<AudioClip>(""), nullptr);
}

TEST_F(AudioSourceTest, DamagedClip_IsAnErrorThatNamesTheFile) {
    const std::string wave = EncodeWave(std::vector(100, 0.0f), 1, 8000);
    const std::pair<std::string, std::string> files[] = {
        {"Cut.wav", wave.substr(0, 60)}, {"Empty.wav", EncodeWave({}, 1, 8000)}, {"Other.ogg", wave}};
    // Cut short, without samples, and with an extension that does not match the content. The
    // message gives the file's extension although the path asked for has none.
    for (const auto& [file, bytes] : files) {
        WriteContent("audio/" + file, bytes);
        EXPECT_THAT([&] { AudioClip::Load("Audio/" + file.substr(0, file.find('.'))); }, FailsWith("audio/" + file));
    }
}

TEST_F(AudioSourceTest, MutedSourceAtTimeScaleZero_PlaysForItsClipsLengthPlusPauses) {
    MakeClip("Blip", 1.0f);
    Time::SetScale(0.0f);
    AudioSource& source = MakeSource(R"("clip": "Audio/Blip", "isMuted": true, "playsOnEnable": true)");
    Wait(0.5f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Wait(2.0f);
    source.Resume();
    EXPECT_NEAR(source.Position(), 0.5f, 1e-3f);
    // The 2 seconds of pause do not count: 0.5 + 0.45 = 0.95 is still within the clip of 1 second,
    // and 0.1 more is past it.
    Wait(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, Loop_GoesOnUntilItsClipIsTakenOrItsObjectSleeps) {
    MakeClip("Blip", 0.2f);
    AudioSource& source = MakeSource(R"("clip": "Audio/Blip", "loops": true, "playsOnEnable": true)");
    Wait(0.5f);
    // Two laps of 0.2 and then 0.1 into the third.
    EXPECT_NEAR(source.Position(), 0.1f, 1e-3f);

    source.GetObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.GetObject().SetActive(true);
    // The object's waking starts the clip through `playsOnEnable`; the `Play` during its sleep had
    // no effect.
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShot_IsNotTheSourcesClip) {
    AudioSource& source = MakeSource();
    const Ref<Playback> shot = source.PlayOneShot(MakeClip("Blip", 0.2f));
    EXPECT_FALSE(source.IsPlaying());
    // Stopping the source ends only its own clip, so the one-shot runs on to its end.
    source.Stop();
    EXPECT_TRUE(shot->IsPlaying());
    Wait(0.25f);
    EXPECT_TRUE(shot->IsOver());
}

} // namespace
