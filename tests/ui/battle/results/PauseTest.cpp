/*
 * Checks the pause pop-up: each way back to the battle, giving it up, and the two audio switches.
 * PauseAnd fires the pause event and taps a chain of controls, checking before each tap that the
 * clock is at 0. Enter sets the chapter's record and loads the battle, so progress can be compared
 * afterwards.
 */
#include "framework/audio/AudioMgr.h"
#include "ui/battle/results/ResultTest.h"

using namespace testing;

namespace {

class PauseTest : public ResultTest {
protected:
    /// Pauses, and taps each control as it comes.
    void PauseAnd(std::initializer_list<std::string_view> controls) {
        Deliver<GamePauseEventArgs>();
        for (const std::string_view control : controls) {
            // Each control may belong to a pop-up that the previous tap has just opened, so it is
            // given time to appear.
            Wait(0.3f);
            EXPECT_EQ(Engine::Time::Scale(), 0.0f);
            Tap(control);
        }
        Step(2);
    }

    template <class AudioPlayer>
    static bool IsMuted() {
        return GameCore::Audio().GetAudioPlayer<AudioPlayer>()->Mute();
    }
};

} // namespace

TEST_F(PauseTest, EveryWayBack_ReturnsAtTheChosenSpeed) {
    Enter(0, 2);
    Mode().TimeScale->SetValue(2.0f);
    const Names battleControls = Controls();
    // Home and Replay ask first, and "No" must lead all the way back to the battle. The rounds
    // share one battle, so each also depends on the previous one having closed properly.
    const std::initializer_list<std::string_view> ways[] = {{"Resume"}, {"Close"}, {"Home", "No"}, {"Replay", "No"}};
    for (const auto& way : ways) {
        PauseAnd(way);
        EXPECT_EQ(Engine::Time::Scale(), 2.0f);
        EXPECT_THAT(Controls(), IsSupersetOf(battleControls));
        EXPECT_EQ(Chapter(0).CurrentWave, 2);
    }
}

TEST_F(PauseTest, GivingUp_ForgetsTheBattleAndLetsTimeRun) {
    for (const auto& [control, scene] : {std::pair("Replay", "Game"), std::pair("Home", "Main")}) {
        // Giving up sets the cleared waves back to 0, so every round writes 2 again to make the
        // reset visible.
        Enter(0, 2);
        PauseAnd({control, "Yes"});
        EXPECT_EQ(Scene(), scene);
        EXPECT_EQ(Chapter(0).CurrentWave, 0);
        EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    }
}

TEST_F(PauseTest, Switches_WorkApartAndOutlastTheScene) {
    // The sound's switch is the first of the two.
    PauseAnd({"On"});
    EXPECT_TRUE(IsMuted<Core::SoundAudioPlayer>());
    EXPECT_TRUE(IsMuted<Core::UISoundAudioPlayer>());
    EXPECT_FALSE(IsMuted<Core::MusicAudioPlayer>());

    Enter(0, 0);
    // Both switches read "On" at first, and a tap takes the first match. With the sound already
    // off, the first "On" is now the music's, and "Off" is the sound's. That "Off" exists only
    // because the mute outlasted the scene change.
    PauseAnd({"On", "Off"});
    EXPECT_FALSE(IsMuted<Core::SoundAudioPlayer>());
    EXPECT_FALSE(IsMuted<Core::UISoundAudioPlayer>());
    EXPECT_TRUE(IsMuted<Core::MusicAudioPlayer>());
}
