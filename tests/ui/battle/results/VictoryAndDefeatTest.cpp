#include "engine/services/ServiceQueue.h"
#include "engine/services/StoreReview.h"
#include "ui/battle/results/ResultTest.h"
#include "ui/battle/results/UIChapter_Lose.h"

using namespace testing;
using Engine::AdOutcome;
using Engine::ReviewError;

namespace {

// Fails or grants the request for a review as told. The launch after it reports success in either
// case, so a test varies the first step alone.
class StoreThatAnswers final : public Engine::StoreReview {
public:
    explicit StoreThatAnswers(ReviewError answer) : m_Answer(answer) {}

    void RequestFlow(Engine::Delegate<void(ReviewError, const Engine::ReviewTicket&)> onAnswered) override {
        Engine::ServiceQueue::Get().Post(onAnswered, m_Answer, Engine::ReviewTicket{});
    }

    void LaunchFlow(const Engine::ReviewTicket&, Engine::Delegate<void(ReviewError)> onFinished) override {
        Engine::ServiceQueue::Get().Post(onFinished, ReviewError::None);
    }

private:
    ReviewError m_Answer;
};

class VictoryTest : public ResultTest {
protected:
    static int Gold() { return Player().CurrencyBag.GetCurrency(CurrencyType::Gold)->AmountInt(); }

    /// Answers the gold that it paid.
    int Win(int chapterId) {
        Enter(chapterId, 4);
        const int before = Gold();
        Deliver<GameWinEventArgs>();
        return Gold() - before;
    }
};

using DefeatTest = VictoryTest;

} // namespace

TEST_F(VictoryTest, PaysAndSettlesTheRecordsBeforeAnyButtonShows) {
    const int paid = Win(0);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Chapter(0).Status, ChapterStatus::Cleared);
    EXPECT_EQ(Chapter(0).CurrentWave, 0);
    EXPECT_EQ(Chapter(1).Status, ChapterStatus::Open);
    EXPECT_EQ(Chapter(2).Status, ChapterStatus::Locked);

    Wait(1.8f);
    EXPECT_THAT(Texts(), IsSupersetOf({std::string("Chapter 1"), std::to_string(paid)}));
    EXPECT_THAT(Controls(), IsEmpty());

    Wait(0.6f);
    // The win has paid already, so claiming must leave this amount as it is.
    const int gold = Gold();
    Tap("Claim");
    Step();
    EXPECT_EQ(Scene(), "Main");
    EXPECT_EQ(Gold(), gold);
}

TEST_F(VictoryTest, WinningAgain_LeavesTheNextChapterCleared_AndTheLastHasNoNext) {
    Chapter(1).Status = ChapterStatus::Cleared;
    Win(0);
    EXPECT_EQ(Chapter(1).Status, ChapterStatus::Cleared);

    const int last = Player().ChapterBag.Count() - 1;
    Enter(0, 4);
    // Moved just before the event, so the win counts for the last chapter though chapter 0 was
    // entered. There is no next record to open then.
    Player().ChapterBag.CurrentChapter = last;
    Deliver<GameWinEventArgs>();
    EXPECT_EQ(Chapter(last).Status, ChapterStatus::Cleared);
}

TEST_F(VictoryTest, DoubledClaim_IsAnsweredInTheMenu) {
    for (const AdOutcome outcome : {AdOutcome::Watched, AdOutcome::ClosedEarly, AdOutcome::Unavailable}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        const int paid = Win(0);
        const int gold = Gold();
        Wait(2.4f);
        TapForAd("Double", outcome);
        EXPECT_EQ(Scene(), "Main");
        // Doubling adds the same pay a second time, and an advertisement that was not watched adds
        // nothing without taking back the first pay.
        EXPECT_EQ(Gold() - gold, outcome == AdOutcome::Watched ? paid : 0);
        EXPECT_EQ(std::ranges::count(Texts(), Engine::Translate("General/Ads unavailable")),
                  outcome == AdOutcome::Unavailable ? 1 : 0);
    }
}

TEST_F(VictoryTest, FollowUp_AsksForAReviewOrElseShowsAnInterstitial) {
    // Chapter 0 brings neither a stamp nor an advertisement. In chapter 1 a granted review takes
    // the place of the advertisement and is stamped, while a failed request or an earlier
    // postponement falls back to the advertisement.
    const struct {
        int chapter;
        bool askedLately;
        ReviewError store;
        bool showsAd;
        bool stamps;
    } cases[] = {{0, false, ReviewError::None, false, false},
                 {0, true, ReviewError::None, false, false},
                 {1, false, ReviewError::None, false, true},
                 {1, false, ReviewError::RequestFailed, true, false},
                 {1, true, ReviewError::None, true, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Engine::StoreReview::Provide<StoreThatAnswers>(each.store);
        Win(each.chapter);
        // Set after the win and before the wait, in time for the follow-up, which writes to the
        // same record.
        Player().Rate.Later = each.askedLately;
        Player().Rate.RateTime = {};
        Wait(2.3f);
        EXPECT_EQ(Ads().HasCard(), each.showsAd);
        EXPECT_EQ(Player().Rate.Later, each.askedLately || each.stamps);
        EXPECT_EQ(!Player().Rate.RateTime.IsEmpty(), each.stamps);
        Wait(Engine::LocalAdvertising::CardSeconds);
    }
}

TEST_F(DefeatTest, PaysForTheWavesCleared_AndLeadsToAFreshTry) {
    // With the revive gone the fallen fence leads straight to the defeat, without an offer in
    // between.
    ChapterMode::SpendRevive();
    Enter(0, 2);
    const int gold = Gold();
    FellFence();
    ASSERT_TRUE(IsOpen<UIChapter_Lose>());
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(Chapter(0).CurrentWave, 0);
    EXPECT_EQ(Chapter(0).Status, ChapterStatus::Open);
    EXPECT_TRUE(Ads().HasCard());

    Wait(Engine::LocalAdvertising::CardSeconds + 1.0f);
    const int waves = Shared<Engine::Variable<int>>("ChapterMaxWave").Value() + 1;
    EXPECT_THAT(Texts(), IsSupersetOf(Names{fmt::format("You cleared 2 of {} waves", waves), "Wave\n3"}));
    EXPECT_THAT(Controls(), IsEmpty());
    // The offer is still locked here and has opened by the time the way on can be tapped.
    EXPECT_FALSE(Player().Offers.GetOffer(0)->UnLock);

    Wait(1.5f);
    EXPECT_TRUE(Player().Offers.GetOffer(0)->UnLock);
    Tap("Tap");
    Step(2);
    EXPECT_FALSE(IsOpen<UIChapter_Lose>());
    EXPECT_EQ(Scene(), "Game");
    EXPECT_EQ(Mode().CurrentWave->Value(), 0);
}
