/*
 * Runs the ad manager against a local ad network whose outcome each test chooses. A request opens
 * a card that pauses the game; waiting past its duration earns the reward, while closing it early
 * does not. Callbacks and the watched event write into one list, so a test checks their order as
 * well as their number. Further tests cover retries of failed loads and the rule for an unasked
 * interstitial.
 */
#include "services/advertising/AdMgr.h"

#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/ui/Survey.h"
#include "framework/events/ProgressEvents.h"
#include "services/ServicesTest.h"

using namespace testing;
using Engine::AdOutcome;

namespace {

// Counts the load calls and still passes them on, so the base class goes on answering them and the
// manager's retries take their normal course.
class CountedAdvertising final : public Engine::LocalAdvertising {
public:
    void LoadBanner() override {
        ++bannerLoads;
        LocalAdvertising::LoadBanner();
    }

    void LoadInterstitial() override {
        ++interstitialLoads;
        LocalAdvertising::LoadInterstitial();
    }

    int bannerLoads = 0;
    int interstitialLoads = 0;
};

class AdMgrTest : public ServicesTest {
protected:
    void Start(AdOutcome outcome = AdOutcome::Watched) {
        // The outcome is set before the services start because starting them already loads ads.
        m_Network.SetOutcome(outcome);
        StartServices();
        GameCore::Event().Subscribe(this, &AdMgrTest::OnWatched);
    }

    void Request(std::string placement) {
        App::Ad()->ShowRewardedAd(
            {this,
             [this, placement](bool isComplete) { m_Heard.push_back(fmt::format("{} {}", placement, isComplete)); }},
            placement);
    }

    void WaitOutTheCard() { Wait(Engine::LocalAdvertising::CardSeconds + 0.5f); }

    void OnWatched(const WatchAdSuccessEventArgs& args) {
        EXPECT_EQ(args.AdType, AdType::Rewarded);
        m_Heard.push_back("event " + args.AdPlacement);
    }

    // Lists what a player could press right now; a button covered by a card is missing from it.
    static std::vector<std::string> Controls() {
        std::vector<std::string> names;
        for (const Engine::ReachableButton& control : Engine::ReachableButtons()) {
            names.push_back(control.button->GetObject().Name());
        }
        return names;
    }

    // Installed while the fixture is constructed, hence before a test starts the services.
    CountedAdvertising& m_Network = Engine::Advertising::Provide<CountedAdvertising>();
    std::vector<std::string> m_Heard;
};

} // namespace

TEST_F(AdMgrTest, RewardedWatchedToItsEnd_PaysOnlyTheLatestRequest) {
    Start();
    Request("R_First");
    Request("R_Second");
    WaitOutTheCard();
    // The second request replaces the first, whose callback is never called, not even with false.
    EXPECT_THAT(m_Heard, ElementsAre("R_Second true", "event R_Second"));

    // A further reward signal raises the event again under the last placement, but the callback
    // has been used up and is not paid twice.
    m_Network.onRewarded("");
    Step(2);
    EXPECT_THAT(m_Heard, ElementsAre(_, _, "event R_Second"));
}

TEST_F(AdMgrTest, NothingAvailable_FailsOnceAtTheEndOfTheFrame) {
    Start(AdOutcome::Unavailable);
    EXPECT_FALSE(App::Ad()->IsRewardedAdReady());
    Request("R_Aid");
    // The failure does not arrive inside the call, so a caller can finish its own work first. The
    // five frames after it show that it is not repeated.
    EXPECT_THAT(m_Heard, IsEmpty());
    Step(5);
    EXPECT_THAT(m_Heard, ElementsAre("R_Aid false"));
}

TEST_F(AdMgrTest, RequestMadeInACallback_IsPaidToo) {
    Start();
    // The callback opens another request while the first is being settled, so clearing the old
    // request must not wipe out the new one. Two cards follow one another, hence the two waits.
    App::Ad()->ShowRewardedAd({this, [this](bool) { Request("R_Second"); }}, "R_First");
    WaitOutTheCard();
    WaitOutTheCard();
    EXPECT_THAT(m_Heard, ElementsAre("event R_First", "R_Second true", "event R_Second"));
}

TEST_F(AdMgrTest, Card_CoversTheGameUntilItIsClosedAndThenReportsNothing) {
    Start();
    Make(R"({"extends": "UICanvas", "children": {"Toast": {"children": {"Play": {"extends": "Kit/Button"}}}}})");
    Request("R_Aid");
    Wait(1.0f);
    EXPECT_TRUE(Engine::Application::Get().IsPaused());
    ASSERT_THAT(Controls(), ElementsAre("Close"));

    // Pressed through the pointer at the button's window position, so the card has to receive real
    // input while the game is paused.
    const Engine::Vec2 close = Engine::ReachableButtons().front().windowPixel;
    Engine::Pointer::Get().Down(close);
    Engine::Pointer::Get().Up(close);
    Step(3);
    EXPECT_FALSE(Engine::Application::Get().IsPaused());
    EXPECT_THAT(Controls(), ElementsAre("Play"));

    // The next card opens while this one is still fading.
    App::Ad()->ShowInterstitialAd(nullptr, AdPlacement::LoseScreen);
    Wait(1.0f);
    EXPECT_THAT(Controls(), ElementsAre("Close"));
    WaitOutTheCard();
    // Closing early calls back with neither true nor false, and no event is raised.
    EXPECT_THAT(m_Heard, IsEmpty());
    EXPECT_TRUE(m_Network.IsInterstitialReady());
}

TEST_F(AdMgrTest, FailingLoads_AreTriedFourTimesAndAnInterstitialAgainOnRequest) {
    Start(AdOutcome::Unavailable);
    Step(20);
    EXPECT_EQ(m_Network.bannerLoads, 4);
    EXPECT_EQ(m_Network.interstitialLoads, 4);

    App::Ad()->ShowInterstitialAd(nullptr, AdPlacement::LoseScreen);
    // Twenty frames leave room for more than four attempts, so the counts show that retrying
    // stops. A request then starts four more for the interstitial, 4 + 4 = 8, and none for the
    // banner.
    Step(20);
    EXPECT_EQ(m_Network.bannerLoads, 4);
    EXPECT_EQ(m_Network.interstitialLoads, 8);
}

TEST_F(AdMgrTest, NoClaimRule_FollowsTheVariantTheFirstChapterAndTheCount) {
    using enum ChapterStatus;
    // The rows sit on the limits. Variant 3 shows at wave 4 with count 2, but not at wave 3 or
    // with count 1. Variant 1 shows at wave 3 and not at 2, both with count 3. Variant 2, with the
    // chapter cleared, needs count 3. A locked chapter and variants 0 and 4 show nothing even with
    // count 9.
    const struct {
        int variant;
        ChapterStatus status;
        int wave;
        int count;
        bool shows;
    } cases[] = {
        {3, Open, 4, 2, true},     {3, Open, 3, 2, false},    {3, Open, 4, 1, false},    {1, Open, 3, 3, true},
        {1, Open, 2, 3, false},    {2, Cleared, 0, 3, true},  {2, Cleared, 0, 2, false}, {1, Locked, 9, 9, false},
        {0, Cleared, 0, 9, false}, {4, Cleared, 0, 9, false},
    };
    Start();
    for (const auto& [variant, status, wave, count, shows] : cases) {
        SCOPED_TRACE(fmt::format("variant {}, wave {}, count {}", variant, wave, count));
        Player().RemoteConfig.GetConfig(RemoteConfigKey::Interstitial)->Value = variant;
        *Player().ChapterBag.GetChapter(0) = {.Status = status, .CurrentWave = wave};
        Player().CountNoClaimAbilityAndBonus = count;

        App::Ad()->ShowInterstitial_NoClaimAbilityAndBonus();
        EXPECT_EQ(m_Network.HasCard(), shows);
        // Showing the ad starts the count again from 0; a refusal leaves it as it was.
        EXPECT_EQ(Player().CountNoClaimAbilityAndBonus, shows ? 0 : count);
        // Lets a card from this row end, or HasCard would still be true for the next one.
        WaitOutTheCard();
    }
}
