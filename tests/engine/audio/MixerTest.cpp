/*
 * Checks the real mixer by the samples it puts out. `Open` points SDL's disk driver at a file and
 * installs the mixer; `Hears` then reads that file while it grows. Since test clips hold one
 * constant level, the level of the mix is the sum of what is playing, and the tests work out which
 * sum to expect. Output runs in real time beside the test, so checks wait for a level and do not
 * expect it at once.
 */
#include "engine/audio/Mixer.h"

#include "AudioTest.h"
#include "support/SampleFile.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

using namespace Engine;

/// The real mixer on SDL's disk driver, which writes to a file what a device would play.
class MixerTest : public AudioTest {
protected:
    // The environment has to be set first, because SDL looks at it when the sound is opened.
    void Open(const char* driver = "disk") {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", m_File.c_str(), 1);
        AudioOutput::Provide<Mixer>();
    }

    /// Listens on until `count` samples in a row have passed the test.
    template <class Test>
    testing::AssertionResult Hears(int count, Test test) {
        // Without a limit, a level that is never reached would keep the test waiting for good.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::ifstream file;
        float sample = 0.0f;
        for (int passed = 0; passed < count;) {
            if (std::chrono::steady_clock::now() > limit) {
                return testing::AssertionFailure() << "the last sample was " << sample;
            }
            if (file.read(reinterpret_cast<char*>(&sample), sizeof(sample))) {
                m_Heard += sizeof(sample);
                passed = test(sample) ? passed + 1 : 0;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // At the end of what has been written so far, the file is opened anew and read on
                // from `m_Heard`. Only whole samples are counted there, so a half-written one is
                // read again.
                file = std::ifstream(m_File, std::ios::binary);
                file.seekg(m_Heard);
            }
        }
        return testing::AssertionSuccess();
    }

    /// Only what is played from now on counts.
    testing::AssertionResult HearsLevel(float level) {
        // Skips what is already in the file; otherwise an earlier stretch at the same level could
        // pass.
        m_Heard = static_cast<std::streamoff>(std::filesystem::file_size(m_File));
        return Hears(4096, [level](float sample) { return std::abs(sample - level) < 0.002f; });
    }

private:
    std::string m_File = DataFolder() + "/heard.raw";
    std::streamoff m_Heard = 0;
};

TEST_F(MixerTest, VolumeMuteAndPauses_ReachTheDevice) {
    Open();
    MakeClip("Streamed", 11.0f, 0.4f);
    MakeClip("Decoded", 0.01f, 0.1f);
    AudioSource& music = MakeSource(R"("clip": "Audio/Streamed", "loops": true, "playsOnEnable": true, "volume": 0.5)");
    AudioSource& hum = MakeSource(R"("clip": "Audio/Decoded", "loops": true, "playsOnEnable": true)");
    // 0.4 at volume 0.5 gives 0.2, and the hum adds 0.1.
    EXPECT_TRUE(HearsLevel(0.3f));

    hum.Pause();
    TheRuntime().SetPaused(true);
    EXPECT_TRUE(HearsLevel(0.0f));
    TheRuntime().SetPaused(false);
    // The hum's own pause outlasts that of the runtime, so only the music returns.
    EXPECT_TRUE(HearsLevel(0.2f));

    hum.Resume();
    music.SetMuted(true);
    EXPECT_TRUE(HearsLevel(0.1f));

    // A second long clip is heard beside the one that streams.
    music.SetMuted(false);
    hum.PlayOneShot(*music.Clip());
    // The one-shot plays at the hum's full volume, not the music's half: 0.2 + 0.1 + 0.4.
    EXPECT_TRUE(HearsLevel(0.7f));

    music.Stop();
    // Takes the one-shot along with the source's loop, as the silence below shows.
    Destroy(hum.GetObject());
    Step();
    EXPECT_TRUE(HearsLevel(0.0f));
}

TEST_F(MixerTest, CrowdOfHits_IsThinnedOutAndNeitherClipsNorStarves) {
    Open();
    MakeClip("Hum", 0.01f, 0.01f);
    AudioSource& source = MakeSource(R"("clip": "Audio/Hum", "loops": true, "playsOnEnable": true)");
    const AudioClip& hit = MakeClip("Hit", 9.0f, 0.1f);
    for (int count = 0; count < 50; ++count) {
        source.PlayOneShot(hit);
    }
    // Of 50 equal hits at the same moment only one is heard, on top of the hum's 0.01.
    EXPECT_TRUE(HearsLevel(0.11f));

    for (int count = 0; count < 50; ++count) {
        // Spread over time, the hits count as separate ones, until the limit of voices for one
        // clip is reached.
        Wait(0.05f);
        source.PlayOneShot(hit);
    }
    EXPECT_TRUE(HearsLevel(0.01f + 0.1f * Mixer::VoicesPerClip));

    const Ref<Playback> blast = source.PlayOneShot(MakeClip("Blast", 9.0f, 1.0f));
    // The blast alone has level 1, so the sum would pass the ceiling and is held there.
    EXPECT_TRUE(HearsLevel(Limiter::Ceiling));
    blast->Stop();

    // With every channel taken, the oldest sounds give way and the loop stays.
    for (int kind = 0; kind < 40; ++kind) {
        source.PlayOneShot(MakeClip(fmt::format("Quiet{}", kind), 2.0f));
    }
    source.PlayOneShot(MakeClip("Alert", 9.0f, 0.2f));
    // 0.2 for the alert and 0.01 for the loop: the hits have lost their channels. The quiet clips
    // are all different, so the limit per clip does not stop them from filling the mixer.
    EXPECT_TRUE(HearsLevel(0.21f));
}

TEST_F(MixerTest, StreamedMusic_LoopsWithoutAGap) {
    // Makes the disk driver write faster than real time. It is needed only while the device opens
    // and is removed afterwards, to leave other tests alone.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    Open();
    unsetenv("SDL_DISKAUDIODELAY");
    WriteContent("audio/Tone.ogg", SampleFile("engine/audio/Tone.ogg"));
    MakeSource(R"("clip": "Audio/Tone", "loops": true, "playsOnEnable": true)");

    int quietSamples = 0;
    // 13 seconds of stereo are longer than the clip's 12, so the stretch must cross a seam. A gap
    // at every seam would restart the count before it got that far. Short quiet runs are allowed,
    // as a wave passes through zero.
    EXPECT_TRUE(Hears(13 * 2 * Mixer::Rate, [&](float sample) {
        quietSamples = std::abs(sample) < 0.05f ? quietSamples + 1 : 0;
        return quietSamples < 40;
    }));
}

TEST_F(MixerTest, GeneratedClip_IsHeardOrElseLoggedOnce) {
    Open();
    const AudioClip broken("Broken", 1.0f, [] { return std::string("no sound"); });
    const AudioClip generated("Generated", 1.0f, [] { return EncodeWave(std::vector(882, 0.3f), 2, Mixer::Rate); });
    AudioSource& source = MakeSource(R"("loops": true)");
    // The broken clip is played twice but may log only one error, and the source must still work
    // for the next clip.
    for (const AudioClip* clip : {&broken, &broken, &generated}) {
        source.SetClip(clip);
        source.Play();
    }
    ExpectError(R"(the sound "Broken": cannot be played)");
    EXPECT_TRUE(HearsLevel(0.3f));
}

TEST_F(MixerTest, ShortOgg_IsDecodedAndHeard) {
    Open();
    WriteContent("audio/Tone.ogg", SampleFile("engine/audio/Tone.ogg"));
    // Borrows the long file's data but states a length of 1 second, so the mixer handles it as a
    // short clip.
    const AudioClip clip("Short", 1.0f, Assets::Get().Load<AudioClip>("Audio/Tone").GetSource());
    MakeSource().PlayOneShot(clip);
    EXPECT_TRUE(Hears(10, [](float sample) { return sample > 0.4f; }));
}

TEST_F(MixerTest, Quitting_LetsGoOfTheDeviceWhileTheGameGoesOn) {
    Open();
    MakeSource().PlayOneShot(MakeClip("Before", 1.0f, 0.3f));
    EXPECT_TRUE(Hears(10, [](float sample) { return sample > 0.29f; }));
    AudioOutput::Get().FallSilent();
    // The playback still counts as playing with no device behind it, so game code need not know.
    EXPECT_TRUE(MakeSource().PlayOneShot(MakeClip("After", 1.0f, 0.3f))->IsPlaying());
    Step(3);
}

TEST_F(MixerTest, WithoutADevice_WarnsAndPlaysOn) {
    // A driver that cannot start, and one that starts but cannot open its device.
    for (const char* driver : {"absent", "disk"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", "/nowhere/heard.raw", 1);
        AudioOutput::Provide<Mixer>();
        EXPECT_TRUE(MakeSource().PlayOneShot(MakeClip("Blip", 0.1f))->IsPlaying());
    }
    // One warning for each of the two drivers.
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("there is no sound device")).Times(2));
}

} // namespace
