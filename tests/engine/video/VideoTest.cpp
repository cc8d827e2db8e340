#include "engine/render/OffscreenWindow.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoStream.h"
#include "support/EngineTest.h"
#include "support/SampleFile.h"

#include <numeric>

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Turns output calls into text so that one list shows their order. The loop flag is not noted, and
// Start hands back a default Voice, so the list cannot tell which voice was paused or stopped.
struct RecordingOutput final : AudioOutput {
    Voice Start(const AudioClip& clip, float volume, bool) override {
        calls.push_back(fmt::format("start {} at {}", clip.Name(), volume));
        return {};
    }
    void SetPaused(Voice, bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void Stop(Voice) override { calls.push_back("stop"); }

    std::vector<std::string> calls;
};

/// The sample is 64 x 48 and one second long: red, then blue, with a white block at the top left and a steady tone.
class VideoTest : public EngineTest {
protected:
    VideoTest() {
        // The file has to exist before the object is made, because the player's template names it.
        // The widget is 2:1 and the sample 4:3: filling a width of 1080 takes a height of 810, so
        // 270 of it must be cropped to fit 540.
        WriteContent("videos/Sample.mp4", SampleFile("engine/video/RedThenBlue.mp4"));
        m_Player = Make(R"({"Canvas": {}, "children": {"Video": {
            "Widget": {"size": [1080, 540]},
            "AudioSource": {"volume": 0.5},
            "VideoPlayer": {"file": "Sample.mp4", "audioSource": "Video"},
            "VideoImage": {"player": "Video"}
        }}})")
                       .GetComponentInChildren<VideoPlayer>();
        m_Player->OnPrepared().Add({this, [this] { m_Notices.push_back("prepared"); }});
        m_Player->OnEndReached().Add({this, [this] { m_Notices.push_back("end"); }});
        m_Player->OnError().Add({this, [this](const std::string& message) { m_Notices.push_back(message); }});
    }

    Ref<VideoPlayer> m_Player;
    std::vector<std::string> m_Notices;
};

TEST_F(VideoTest, Notices_ComeInALaterFrameAndAtEveryLap) {
    // With game time frozen, the notices and the position below can only come from a clock that
    // ignores the scale.
    Time::SetScale(0.0f);
    m_Player->SetLoops(true);
    m_Player->Prepare();
    EXPECT_THAT(m_Notices, testing::IsEmpty());
    Wait(2.0f);
    EXPECT_THAT(m_Notices, ElementsAre("prepared"));

    m_Player->Play();
    // In 2.5 s the one-second sample ends twice and stands at 0.5 s in its third lap. With looping
    // then off, that lap ends during the next wait, which gives the third "end" and stops the
    // player.
    Wait(2.5f);
    EXPECT_NEAR(m_Player->Position(), 0.5, 1e-3);
    m_Player->SetLoops(false);
    Wait(3.0f);
    EXPECT_THAT(m_Notices, ElementsAre("prepared", "end", "end", "end"));
    EXPECT_FALSE(m_Player->IsPlaying());
}

TEST_F(VideoTest, Picture_FollowsTheTimeUprightAndCropped) {
    OffscreenWindow window;
    // Adds up the differences of the three channels and allows less than 20, since converting
    // video colours does not give exact values.
    const auto shows = [&window](Int2 pixel, Rgba wanted) {
        const Rgba found = window.Capture().At(pixel);
        return std::abs(found.r - wanted.r) + std::abs(found.g - wanted.g) + std::abs(found.b - wanted.b) < 20;
    };
    const Int2 centre{270, 480};
    const Rgba red{255, 0, 0};
    const Rgba blue{0, 0, 255};

    m_Player->SetLoops(true);
    m_Player->Play();
    // The sample turns from red to blue at 0.5 s. The checks fall at 0.45 s, 0.95 s and 1.05 s,
    // the last being 0.05 s into the second lap.
    Wait(0.45f);
    EXPECT_TRUE(shows(centre, red));
    EXPECT_TRUE(shows({100, 400}, Rgba{}));
    EXPECT_TRUE(shows({100, 425}, red)) << "stretched, the block would reach down to here";
    Wait(0.5f);
    EXPECT_TRUE(shows(centre, blue));
    Wait(0.1f);
    EXPECT_TRUE(shows(centre, red));

    m_Player->SetLoops(false);
    // Once looping is off, the last picture stays up after the end. Rewind and Stop are checked
    // without a Step between, so both must show in the next capture.
    Wait(2.0f);
    EXPECT_TRUE(shows(centre, blue));
    m_Player->Rewind();
    EXPECT_TRUE(shows(centre, red));
    m_Player->Stop();
    EXPECT_FALSE(shows(centre, red));
}

TEST_F(VideoTest, Sound_FollowsThePlayerThroughItsSource) {
    const auto& output = AudioOutput::Provide<RecordingOutput>();
    m_Player->SetLoops(true);
    m_Player->Play();
    // The 1.5 s cross one lap boundary, so the clip starts twice. Play after Pause resumes the
    // voice instead of starting a third, and disabling the player stops it.
    Wait(1.5f);
    m_Player->Pause();
    m_Player->Play();
    m_Player->SetEnabled(false);
    EXPECT_THAT(output.calls,
                ElementsAre("start Sample.mp4 at 0.5", "start Sample.mp4 at 0.5", "pause", "resume", "stop"));

    // The samples of the channels share one array, so its size is divided by channels and then by
    // rate to get seconds. The product of the array with itself sums the squares for the root mean
    // square below.
    const VideoDecoder::Sound sound = VideoDecoder::Open(VideoClip::Load("Sample.mp4")->file)->DecodeSound();
    EXPECT_NEAR(static_cast<double>(sound.samples.size()) / sound.channels / sound.rate, 1.0, 0.05);
    const float energy = std::inner_product(sound.samples.begin(), sound.samples.end(), sound.samples.begin(), 0.0f);
    EXPECT_NEAR(std::sqrt(energy / static_cast<float>(sound.samples.size())), 0.09f, 0.005f) << "the tone's loudness";
}

TEST_F(VideoTest, Stream_AnswersThePictureOfEachMomentAcrossLapsAndSeeks) {
    // The sample has ten pictures a second, with key frames at 0 and 0.5 s.
    VideoStream stream(*Content::Get().Locate("videos/Sample.mp4"));
    ASSERT_EQ(stream.Info().size, Int2(64, 48));
    struct Case {
        VideoStream::Moment asked;
        std::optional<VideoStream::Moment> shown;
    };
    // The cases run in order on one stream, so each depends on the one before. At 0.05 s the
    // picture of 0.0 still holds and null comes back; {1, 0.2} after {1, 0.45} steps back, and {3,
    // 0.65} skips a lap.
    const Case cases[] = {
        {{0, 0.0}, {{0, 0.0}}},  {{0, 0.05}, std::nullopt}, {{0, 0.15}, {{0, 0.1}}},
        {{0, 0.95}, {{0, 0.9}}}, {{1, 0.0}, {{1, 0.0}}},    {{1, 0.45}, {{1, 0.4}}},
        {{1, 0.2}, {{1, 0.2}}},  {{3, 0.65}, {{3, 0.6}}},   {{4, 0.35}, {{4, 0.3}}},
    };
    for (const auto& [asked, shown] : cases) {
        SCOPED_TRACE(fmt::format("lap {} at {} s", asked.lap, asked.seconds));
        const VideoStream::Picture* picture = stream.At(asked);
        ASSERT_EQ(picture != nullptr, shown.has_value());
        if (picture) {
            EXPECT_EQ(picture->shows.lap, shown->lap);
            EXPECT_NEAR(picture->shows.seconds, shown->seconds, 1e-6);
            // Row 24, column 32 is the middle of the 64 x 48 brightness plane.
            const std::uint8_t luma = picture->planes[0][24 * 64 + 32];
            EXPECT_EQ(luma > 60, shown->seconds < 0.5) << "red is the brighter, blue the darker";
        }
    }
}

TEST_F(VideoTest, BadFile_IsReportedOnceAndShowsNothing) {
    const std::string sample = SampleFile("engine/video/RedThenBlue.mp4");
    WriteContent("Outside.mp4", sample);
    WriteContent("videos/Playlist.mp4", "ffconcat version 1.0\nfile Sample.mp4\n");
    // Keeps just 100 bytes from the "mdat" marker on, so nearly the whole media data is gone.
    WriteContent("videos/Cut.mp4", sample.substr(0, sample.find("mdat") + 100));
    // Outside.mp4 is a good copy, so only its place can rule it out; Playlist.mp4 is text that
    // points to another file.
    for (const std::string file : {"Missing.mp4", "../Outside.mp4", "Playlist.mp4", "Cut.mp4"}) {
        m_Notices.clear();
        m_Player->SetFile(file);
        m_Player->Play();
        for (int frame = 0; frame < 3; ++frame) {
            Step();
            EXPECT_EQ(m_Player->Picture(), nullptr);
        }
        // A file may count as prepared before its error shows, so that notice is dropped; exactly
        // one error must remain after three frames.
        std::erase(m_Notices, "prepared");
        EXPECT_THAT(m_Notices, ElementsAre(HasSubstr("videos/" + file)));
        EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("videos/" + file)));
        EXPECT_FALSE(m_Player->IsPlaying());
    }
}

} // namespace
