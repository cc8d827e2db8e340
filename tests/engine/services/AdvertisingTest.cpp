/*
 * Follows advertising cards and banners through the local service, from the request to the events
 * the game hears. One witness component plays all the outer parts: it presents the cards, takes
 * the taps and listens to the events, and writes them into a single trace. The trace therefore
 * shows the order across all these roles, such as a reward coming after the game has resumed.
 * Tests move time on with Step and Wait and then compare the whole trace.
 */
#include "engine/input/Pointer.h"
#include "engine/services/LocalServices.h"
#include "engine/services/local/LocalAdvertising.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Trace = std::vector<std::string>;

/// Notes what the player sees, and what the game hears. A tap anywhere closes its card.
class Witness : public Component, public AdPresenter, public IHitSource, public IPointerClickHandler {
public:
    void Listen(Advertising& ads) {
        ads.onRewarded.Add({this, [this](const std::string& placement) { Note("rewarded " + placement); }});
        ads.onInterstitialClosed.Add({this, [this] { Note("closed"); }});
        ads.onInterstitialLoadFailed.Add({this, [this](const std::string&) { Note("no interstitial"); }});
        ads.onBannerLoadFailed.Add({this, [this](const std::string&) { Note("no banner"); }});
        ads.onImpression.Add({this, [this](const std::optional<AdImpression>& seen) { Note("seen " + seen->unit); }});
    }

    // Empties the trace as well, so each comparison covers only what happened since the last one.
    Trace TakeTrace() { return std::exchange(m_Trace, {}); }

    Action closeCard;
    float cardSeconds = 0.0f;
    bool isBannerVisible = false;

private:
    void Note(std::string what) { m_Trace.push_back(std::move(what)); }

    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void ShowCard(AdCardKind, Action close) override {
        closeCard = close;
        Note("show");
    }
    void UpdateCard(float secondsShown, float) override { cardSeconds = secondsShown; }
    // Claims a hit at every position, which is how a tap anywhere reaches OnPointerClick.
    void CollectHits(const PointerPosition&, std::vector<Hit>& hits) const override { hits.push_back({&GetObject()}); }
    void OnPointerClick(const PointerEvent&) override { closeCard(); }
    void HideCard() override { Note("hide"); }
    void SetBannerVisible(bool isVisible) override { isBannerVisible = isVisible; }

    Trace m_Trace;
};

class AdvertisingTest : public EngineTest {
protected:
    AdvertisingTest() {
        Register<Witness>();
        InstallLocalServices();
        m_Witness = Object::Create("Witness").AddComponent<Witness>();
        m_Witness->Listen(Ads());
        Ads().SetPresenter(m_Witness);
        Ads().Start("");
        Pointer::Get().AddSource(m_Witness);
    }

    static LocalAdvertising& Ads() { return LocalAdvertising::Current(); }

    Ref<Witness> m_Witness;
};

TEST_F(AdvertisingTest, RewardedCard_StopsTheGameForThreeSecondsAndPaysOnceItHasResumed) {
    Ads().ShowRewarded("aid");
    // A card has already been asked for, so this request is dropped: "a second tap" appears in no
    // trace below.
    Ads().ShowRewarded("a second tap");
    EXPECT_EQ(m_Witness->TakeTrace(), Trace());
    Step();
    const std::int64_t frame = Time::Frame();
    Wait(2.9f);
    // The game's frames stand still under the card while the card's own clock runs on to 2.9 s.
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_NEAR(m_Witness->cardSeconds, 2.9f, 0.01f);
    EXPECT_EQ(m_Witness->TakeTrace(), Trace({"show", "pause"}));

    Wait(5.0f);
    EXPECT_EQ(m_Witness->TakeTrace(), Trace({"hide", "resume", "seen rewarded_video", "rewarded aid"}));
}

TEST_F(AdvertisingTest, CardClosedEarly_PaysNothing) {
    const Trace unpaid = {"show", "pause", "hide", "resume", "seen rewarded_video"};
    const Vec2 spot(100.0f);
    // This touch begins before the card is up and is released over it. The release must not count
    // as a tap on the card, which is still there after 1.0 + 1.9 = 2.9 s.
    Pointer::Get().Down(spot);
    Step();
    Ads().ShowRewarded("aid");
    Wait(1.0f);
    Pointer::Get().Up(spot);
    Wait(1.9f);
    ASSERT_TRUE(Ads().HasCard()) << "a touch from before the card went on";
    // The second tap calls the same close action once more. The card must still be hidden only
    // once, and nothing is paid.
    for (int tap = 0; tap < 2; ++tap) {
        Pointer::Get().Down(spot);
        Pointer::Get().Up(spot);
    }
    Wait(1.0f);
    EXPECT_EQ(m_Witness->TakeTrace(), unpaid);

    // This outcome has to give the same trace without any tap, even though the wait is longer than
    // a full card.
    Ads().SetOutcome(AdOutcome::ClosedEarly);
    Ads().ShowRewarded("aid");
    Wait(5.0f);
    EXPECT_EQ(m_Witness->TakeTrace(), unpaid);
}

TEST_F(AdvertisingTest, MinimisingDuringACard_HoldsTheCardAndPausesOnlyOnce) {
    Ads().ShowRewarded("aid");
    Wait(1.0f);
    // The card has run for about 1 s. The 10 s in the background do not count, so one more second
    // brings it to 2 s and it is still up; another 1.2 s takes it past its 3 s.
    TheRuntime().SetPaused(true);
    Wait(10.0f);
    TheRuntime().SetPaused(false);
    Wait(1.0f);
    EXPECT_EQ(m_Witness->TakeTrace(), Trace({"show", "pause"}));
    Wait(1.2f);
    EXPECT_EQ(m_Witness->TakeTrace().back(), "rewarded aid");
}

TEST_F(AdvertisingTest, Card_RunsItsCourseWithoutAPresenter) {
    // Only "show" and "hide" come from the presenter. Pausing, resuming and paying must go on
    // without one.
    Ads().SetPresenter(nullptr);
    Ads().ShowRewarded("aid");
    Wait(3.2f);
    EXPECT_EQ(m_Witness->TakeTrace(), Trace({"pause", "resume", "seen rewarded_video", "rewarded aid"}));
}

TEST_F(AdvertisingTest, Interstitial_ShowsOnceForEachLoad) {
    Ads().LoadInterstitial();
    // Even a local load is not finished within the call that starts it; the step after this lets
    // it arrive.
    EXPECT_FALSE(Ads().IsInterstitialReady());
    Step();
    Ads().ShowInterstitial("");
    Wait(3.2f);
    // The first showing used up the load, so this call does nothing and the trace holds a single
    // run.
    Ads().ShowInterstitial("");
    Wait(3.2f);
    EXPECT_EQ(m_Witness->TakeTrace(), Trace({"show", "pause", "hide", "resume", "seen interstitial", "closed"}));
}

TEST_F(AdvertisingTest, WhileUnavailable_NothingShowsAndLoadsFail) {
    Ads().SetOutcome(AdOutcome::Unavailable);
    EXPECT_FALSE(Ads().IsRewardedAvailable());
    Ads().ShowRewarded("aid");
    Ads().LoadInterstitial();
    Ads().LoadBanner();
    Step(2);
    // The two loads report their failure through events, while the rewarded request leaves no
    // trace.
    EXPECT_EQ(m_Witness->TakeTrace(), Trace({"no interstitial", "no banner"}));
}

TEST_F(AdvertisingTest, Banner_CountsAsSeenOnlyOnceItIsDisplayed) {
    // Hiding the banner at the moment it has loaded leaves it ready but unseen, so no impression
    // may be counted yet.
    Ads().onBannerLoaded.Add([] { Ads().HideBanner(); });
    Ads().LoadBanner();
    Step(3);
    EXPECT_FALSE(m_Witness->isBannerVisible);
    EXPECT_EQ(m_Witness->TakeTrace(), Trace());

    Ads().DisplayBanner();
    // Displaying a banner that is already visible must not count a second impression.
    Ads().DisplayBanner();
    Step();
    EXPECT_TRUE(m_Witness->isBannerVisible);
    EXPECT_EQ(m_Witness->TakeTrace(), Trace({"seen banner"}));

    Ads().DestroyBanner();
    // Nothing is left to display after the destroy until another banner is loaded.
    Ads().DisplayBanner();
    EXPECT_FALSE(m_Witness->isBannerVisible);
}

} // namespace
} // namespace Engine
