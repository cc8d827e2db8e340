/*
 * Plays whole chapters of the shipped game to their end, to show that they can be won with
 * sensible play and lost without it. Both ways of playing repeat FightWave for as long as waves
 * are cleared, and differ in whether Prepare comes before each one.
 */
#include "battle/affixes/ChapterAffixFactory.h"
#include "battle/shipped/FightTest.h"
#include "framework/audio/AudioMgr.h"
#include "framework/events/BattleNoticeEvents.h"

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

namespace {

class FirstChaptersTest : public FightTest {
protected:
    Outcome PlaySensibly() {
        Outcome outcome = Outcome::WaveCleared;
        while (outcome == Outcome::WaveCleared) {
            Prepare();
            outcome = FightWave();
        }
        return outcome;
    }

    Outcome OnlyPressStart() {
        Outcome outcome = Outcome::WaveCleared;
        while (outcome == Outcome::WaveCleared) {
            outcome = FightWave();
        }
        return outcome;
    }
};

TEST_F(FirstChaptersTest, FirstChapter_IsWonByASensiblePlayerWhoLeavesHalfwayAndResumes) {
    StartChapter(0);
    DismissHero();
    EXPECT_TRUE(GameCore::Audio().GetAudioPlayer<Core::MusicAudioPlayer>()->IsPlaying());
    for (int wave = 0; wave < 3; ++wave) {
        Prepare();
        ASSERT_EQ(FightWave(), Outcome::WaveCleared);
    }
    // Towers, wood and health are noted here, right after the third wave, because this is the
    // state that resuming must bring back.
    const std::vector<std::string> towers = Towers();
    const float wood = Mode().Wood->Value();
    const float health = TheFence().Health().CurrentHealth();

    // What is bought and suffered after the wave's end is undone.
    Prepare();
    StartWave();
    Wait(6.0f);
    // Opening the same chapter again resumes it. The hero comes back with the battle and has to be
    // dismissed a second time.
    StartChapter(0);
    DismissHero();
    // Waves count from 0, so after waves 0, 1 and 2 the next is 3.
    EXPECT_EQ(Mode().CurrentWave->Value(), 3);
    EXPECT_THAT(Towers(), UnorderedElementsAreArray(towers));
    EXPECT_EQ(Mode().Wood->Value(), wood);
    EXPECT_NEAR(TheFence().Health().CurrentHealth(), health, 0.5f);
    EXPECT_THAT(Mode().ChapterAffixFactory->Affixes(), SizeIs(1));
    EXPECT_THAT(Enemies(), IsEmpty());

    const auto& bosses = Heard<ClearBossEventArgs>();
    EXPECT_EQ(PlaySensibly(), Outcome::Victory);
    ASSERT_THAT(bosses, SizeIs(1));
    // The boss's tune gives way to the battle's again.
    ASSERT_TRUE(bosses[0].animSound);
    EXPECT_EQ(bosses[0].animSound->anim, "Battle");
}

TEST_F(FirstChaptersTest, FirstChapter_IsLostWithoutTowersAndTheFieldEmpties) {
    StartChapter(0);
    DismissHero();
    EXPECT_EQ(OnlyPressStart(), Outcome::Defeat);
    RunUntil([] { return Enemies().empty(); }, 1.0f);
}

TEST_F(FirstChaptersTest, SecondChapter_IsLostByOnlyPressingStartEvenWithTheHero) {
    // The hero is left on the field here, unlike in the first chapter's tests.
    StartChapter(1);
    EXPECT_EQ(OnlyPressStart(), Outcome::Defeat);
}

} // namespace
