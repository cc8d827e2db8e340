/*
 * Checks what components hear when the application pauses and resumes, and how FramePacer spaces
 * frames. Witness notes each call as a word, and Take hands the words over and empties the list.
 * Pauses are counted, so each needs its own resume before frames run again. The pacer is tested
 * with made-up times and never waits.
 */
#include "engine/platform/Application.h"

#include "engine/platform/FramePacer.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

#include <utility>

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Witness final : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(m_Heard, {}); }

    bool pausesInItsFrame = false;

private:
    void OnFrame() override {
        // Clears the flag as it reads it, so the pause is asked for just once.
        if (std::exchange(pausesInItsFrame, false)) {
            Application::Get().SetPaused(true);
        }
    }
    // Noted in the late part of the frame, after the pause asked for in OnFrame, which shows
    // whether the frame went on to its end.
    void OnLateFrame() override { m_Heard.emplace_back("frame"); }
    void OnApplicationPause(bool paused) override { m_Heard.emplace_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { m_Heard.emplace_back(focused ? "focus" : "blur"); }

    std::vector<std::string> m_Heard;
};

class ApplicationTest : public EngineTest {
protected:
    Witness& MakeWitness() {
        Register<Witness>();
        return Make(R"({"Witness": {}})").RequireComponent<Witness>();
    }
};

} // namespace

TEST_F(ApplicationTest, NestedPauses_AreHeardOnceAndStopTheFrames) {
    Witness& witness = MakeWitness();
    TheRuntime().SetPaused(true);
    TheRuntime().SetPaused(true);
    EXPECT_THAT(witness.Take(), ElementsAre("blur", "pause"));

    // The second of two pauses is lifted, so nothing is heard and no frame is counted yet.
    TheRuntime().SetPaused(false);
    Step(3);
    EXPECT_THAT(witness.Take(), IsEmpty());
    EXPECT_EQ(Time::Frame(), 0);

    TheRuntime().SetPaused(false);
    Step();
    EXPECT_THAT(witness.Take(), ElementsAre("resume", "focus", "frame"));
    // A resume without its pause is an error and does not take the count below zero.
    EXPECT_THAT([this] { TheRuntime().SetPaused(false); }, FailsWith("not paused"));
}

TEST_F(ApplicationTest, PauseFromWithinAFrame_LetsThatFrameFinish) {
    Witness& witness = MakeWitness();
    witness.pausesInItsFrame = true;
    // The second step finds the application paused and runs no frame.
    Step(2);
    EXPECT_THAT(witness.Take(), ElementsAre("frame", "blur", "pause"));
}

TEST_F(ApplicationTest, OnlyLiveComponentsHearIt_StartedOrNot) {
    Witness& early = MakeWitness();
    Step();
    // No step follows before the pause, so this one hears it without having had a frame.
    Witness& fresh = MakeWitness();
    Witness& off = MakeWitness();
    off.SetEnabled(false);
    TheRuntime().SetPaused(true);
    EXPECT_THAT(early.Take(), ElementsAre("frame", "blur", "pause"));
    EXPECT_THAT(fresh.Take(), ElementsAre("blur", "pause"));
    EXPECT_THAT(off.Take(), IsEmpty());

    // Enabled during the pause, it hears the resume although it never heard the pause. The
    // component switched off meanwhile hears neither.
    off.SetEnabled(true);
    early.GetObject().SetActive(false);
    TheRuntime().SetPaused(false);
    Step();
    EXPECT_THAT(off.Take(), ElementsAre("resume", "focus", "frame"));
    EXPECT_THAT(early.Take(), IsEmpty());
}

TEST(FramePacerTest, KeepsTheRateWithoutHoldingUpADisplayOrHurryingAfterAStall) {
    // The length of 600 frames, each of which takes `work` to show.
    const auto secondsOf = [](auto work, std::optional<int> targetRate) {
        FramePacer pacer;
        pacer.NextFrame(FramePacer::Clock::time_point(1h), 60, targetRate);
        // An hour after the first frame. A pacer that tried to catch up would hurry the frames
        // that follow, and their sum would come out short.
        const auto start = pacer.NextFrame(FramePacer::Clock::time_point(2h), 60, targetRate);
        auto now = start;
        for (int frame = 0; frame < 600; ++frame) {
            now = pacer.NextFrame(now + work, 60, targetRate);
        }
        return std::chrono::duration<double>(now - start).count();
    };
    // On a display of 60 a second, 600 frames take 10 seconds. A target of 30 doubles that, and
    // 144 cannot go beyond the display.
    EXPECT_NEAR(secondsOf(1ms, std::nullopt), 10.0, 0.1);
    EXPECT_NEAR(secondsOf(1ms, 30), 20.0, 0.001);
    EXPECT_NEAR(secondsOf(1ms, 144), 10.0, 0.1);
    // The display itself holds these frames, a little short of 1/60 second. 600 * 16.6 ms = 9.96
    // s, so the pacer must add no wait of its own.
    EXPECT_NEAR(secondsOf(16'600us, 60), 9.96, 0.001);
}
