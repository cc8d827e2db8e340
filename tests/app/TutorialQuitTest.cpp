/*
 * Closes the playtest program part way through a tutorial, starts it again on the same data
 * folder, and checks where the second run picks up.
 */
#include "app/Shell.h"

#include <fmt/core.h>

using namespace testing;

namespace {

/// The parameter is the step at which the game is closed.
class TutorialQuit : public Shell, public WithParamInterface<int> {
protected:
    /// On the same data folder each time.
    void Play(const std::string& script, const std::string& options = {}) const {
        const Result result = Run("playtest --home home " + options, script);
        EXPECT_EQ(result.status, 0) << PrintToString(result.errors);
    }
};

class FirstTutorialQuit : public TutorialQuit {};
class SecondTutorialQuit : public TutorialQuit {};

TEST_P(FirstTutorialQuit, NextStart_TeachesItAgainToItsEnd) {
    Play(fmt::format("bot tutorial 1 {}", GetParam()));
    Play(R"(bot tutorial 1 1
            expect /towers []
            expect /variables/Wood 70
            bot tutorial 1)");
}

// The second run gets no --save, so wave 3 must come from what the closed run left in the data
// folder.
TEST_P(SecondTutorialQuit, NextStart_ResumesTheWaveWithTheHero) {
    Play(fmt::format("bot tutorial 2 {}", GetParam()), R"(--save "$SOURCE/tests/journeys/saves/BeforeTheHero.json")");
    Play(R"(until control UIChapter_Main.OnClick_Start
            expect /variables/CurrentWave 3
            press UIChapter_Main.OnClick_Start
            until control UIChapter_UltimateHud.CastSkill 5
            bot battle)");
}

// Range leaves out its end, so these are steps 1 to 7, and 1 to 4 below.
INSTANTIATE_TEST_SUITE_P(Step, FirstTutorialQuit, Range(1, 8));
INSTANTIATE_TEST_SUITE_P(Step, SecondTutorialQuit, Range(1, 5));

} // namespace
