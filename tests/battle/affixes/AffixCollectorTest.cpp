/*
 * Checks when a battle offers abilities and what an offer holds. Each test starts a battle,
 * listens for ShowAbilityEventArgs and then lets time pass or delivers a level-up. Exhaust fills
 * abilities to their highest stack beforehand, to steer what is left to draw from.
 */
#include "battle/ChapterTest.h"
#include "battle/affixes/ChapterAffixFactory.h"

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class AffixCollectorTest : public ChapterTest {
protected:
    // Being a set, it drops repeated ids, so a size of three also proves that the three abilities
    // differ.
    static std::set<int> IdsOf(const ShowAbilityEventArgs& offer) {
        std::set<int> ids;
        for (const AffixData* affix : offer.AffixData) {
            ids.insert(affix->Id);
        }
        return ids;
    }

    // Fills the ids from fromId up to but not including toId. It goes straight to the factory and
    // not through Pick, so no collect event disturbs the events under test.
    static void Exhaust(int fromId, int toId) {
        for (int id = fromId; id < toId; ++id) {
            const AffixData& row = *Mode().ChapterAffixData().GetAffixData(id);
            Mode().ChapterAffixFactory->AddAffix(id, row.Params, row.MaxStack);
        }
    }
};

TEST_F(AffixCollectorTest, StartupOffer_ComesOnlyAtTheFirstWaveOfALaterChapter) {
    for (const auto& [chapter, wave, expected] : {std::tuple(0, 0, 0u), {1, 2, 0u}, {1, 0, 1u}}) {
        // The chapter must be chosen first, because Record answers with the save of the current
        // chapter.
        Player().ChapterBag.CurrentChapter = chapter;
        Record().CurrentWave = wave;
        StartBattle();
        const auto& offers = Heard<ShowAbilityEventArgs>();
        // The startup offer comes with a delay, so the cases that expect none must wait as long as
        // the one that expects it.
        Wait(1.1f);
        ASSERT_THAT(offers, SizeIs(expected));
        EXPECT_TRUE(offers.empty() || (offers.front().Startup && offers.front().OnSwitchCallback));
    }
}

TEST_F(AffixCollectorTest, LevelUpOffer_HoldsThreeAndCanBeDrawnAgainOnce) {
    StartBattle();
    const auto& offers = Heard<ShowAbilityEventArgs>();
    Deliver<ChapterLevelUpEventArgs>();
    // Drawing again adds a second offer, and that one has an empty callback, which is what limits
    // the redraw to one.
    offers.at(0).OnSwitchCallback();
    Step();

    ASSERT_THAT(offers, SizeIs(2));
    EXPECT_THAT(IdsOf(offers.front()), SizeIs(3));
    EXPECT_THAT(IdsOf(offers.back()), SizeIs(3));
    EXPECT_TRUE(offers.back().OnSwitchCallback.IsEmpty());
}

TEST_F(AffixCollectorTest, FewAbilitiesLeft_AreOfferedAndWithNoneTheLanesAreChecked) {
    StartBattle();
    const auto& offers = Heard<ShowAbilityEventArgs>();
    const auto& checks = Heard<CheckUnlockChapterEventArgs>();
    // Leaves the ids 0 and 1, fewer than the usual three, and the offer shrinks to these two.
    Exhaust(2, Mode().ChapterAffixData().Count());
    Deliver<ChapterLevelUpEventArgs>();
    EXPECT_THAT(IdsOf(offers.at(0)), ElementsAre(0, 1));
    EXPECT_THAT(checks, IsEmpty());

    Exhaust(0, 2);
    // With nothing left the count of offers stays at one, and the lane check goes out in place of
    // a second offer.
    Deliver<ChapterLevelUpEventArgs>();
    EXPECT_THAT(offers, SizeIs(1));
    ASSERT_THAT(checks, SizeIs(1));
    EXPECT_TRUE(checks.front().isCheck);
}

} // namespace
