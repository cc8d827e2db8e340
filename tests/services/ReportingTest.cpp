#include "engine/services/Advertising.h"
#include "engine/services/PushMessaging.h"
#include "engine/services/local/AbsentServices.h"
#include "engine/services/local/FileReporting.h"
#include "engine/time/Time.h"
#include "services/ServicesTest.h"
#include "services/reporting/FirebaseMgr.h"
#include "services/reporting/IFenceHealth.h"

using namespace testing;

namespace {

// The override is private here but public to callers that go through IFenceHealth.
class HalfFallenFence final : public Engine::Component, public IFenceHealth {
    float HealthFraction() const override { return 0.5f; }
};

class OutdatedAnalytics final : public Engine::FileAnalytics {
public:
    using FileAnalytics::FileAnalytics;

    // Reports a dependency that is too old, through the queue so that the answer comes after the
    // call has returned.
    void CheckDependencies(Engine::Delegate<void(Engine::DependencyStatus)> onChecked) override {
        Engine::ServiceQueue::Get().Post(onChecked, Engine::DependencyStatus::Outdated);
    }
};

class MockAttribution : public Engine::Attribution {
public:
    MOCK_METHOD(void, SetDebug, (bool));
    MOCK_METHOD(void, Initialize, (std::string_view));
    MOCK_METHOD(void, Start, ());
    MOCK_METHOD(void, SendEvent, (std::string_view, const Values&));
    MOCK_METHOD(void, SetUninstallToken, (std::string_view));
};

class PresentSocialPlatform final : public Engine::SocialPlatform {
public:
    void Initialize(Engine::Action onFinished, Engine::Delegate<void(bool)> onGameShown) override {
        showGame = onGameShown;
        Engine::ServiceQueue::Get().Post(onFinished);
    }
    // True as soon as Initialize has stored the delegate, which is before the queued onFinished
    // runs.
    bool IsInitialized() const override { return !showGame.IsEmpty(); }
    void ActivateApp() override { ++activations; }

    Engine::Delegate<void(bool)> showGame;
    int activations = 0;
};

class Reporting : public ServicesTest {
protected:
    template <class Args, class... Fields>
    std::vector<std::string> Report(Fields... fields) {
        // FireNow delivers before it returns, so the events can be collected without running a
        // frame.
        GameCore::Event().FireNow(this, Args::Create(fields...));
        return TakeEvents();
    }

    void Start() {
        StartServices();
        // Starting the services may record events of its own; both lists are emptied so that exact
        // comparisons hold.
        TakeEvents();
        TakeEvents("attribution");
    }
};

} // namespace

TEST_F(Reporting, BattleEvents_CarryTheirChapterWaveAndAbilities) {
    Start();
    // The current chapter 2 and wave 7 differ from the numbers inside the events. A started
    // chapter reports its own 3 and a started wave its own 5, while a loss takes 2 and 7 from the
    // player.
    Player().ChapterBag.CurrentChapter = 2;
    Player().ChapterBag.GetCurrentChapter()->CurrentWave = 7;
    const AffixData first{.Id = 4};
    const AffixData second{.Id = 1};

    EXPECT_THAT(Report<StartChapterEventArgs>(3), ElementsAre(R"(play_chapter {"chapter_id":3})"));
    EXPECT_THAT(Report<StartSpawnWaveEventArgs>(5), ElementsAre(R"(start_wave {"chapter_id":2,"wave_id":5})"));
    EXPECT_THAT(Report<GameLoseEventArgs>(), ElementsAre(R"(lose {"chapter_id":2,"wave_id":7})"));
    EXPECT_THAT(Report<ShowAbilityEventArgs>(std::vector{&first, &second}),
                ElementsAre(R"(show_ability {"id":4})", R"(show_ability {"id":1})"));
    EXPECT_THAT(Report<CollectAffixSuccessEventArgs>(&first), ElementsAre(R"(collect_ability {"id":4})"));
    // Without an ability there is no id to report, so nothing is sent.
    EXPECT_THAT(Report<CollectAffixSuccessEventArgs>(), IsEmpty());
    EXPECT_THAT(Report<TutorialNextStepEventArgs>(1, 6), ElementsAre(R"(tutorial_complete {"tut_id":1,"step_id":6})"));
    // Watching an ad is reported here only for a placement that has an event of its own.
    EXPECT_THAT(Report<WatchAdSuccessEventArgs>(AdType::Rewarded, "R_GetAid"), IsEmpty());
    EXPECT_THAT(Report<WatchAdSuccessEventArgs>(AdType::Rewarded, "R_CollectWoodEndWaveX2"),
                ElementsAre("claim_wood_end_wave_x2 {}"));
    EXPECT_THAT(Report<BuyTowerSuccessEventArgs>(), IsEmpty());

    // The percentage comes from a fence in the scene; with none there, the win is not reported at
    // all.
    EXPECT_THAT(Report<GameWinEventArgs>(), IsEmpty());
    Engine::Object::Create("Fence").AddComponent<HalfFallenFence>();
    EXPECT_THAT(Report<GameWinEventArgs>(), ElementsAre(R"(chapter_completed {"chapter_id":2,"percent_health":0.5})"));
}

TEST_F(Reporting, EconomyEvents_NameTheirKinds) {
    Start();
    EXPECT_THAT(Report<OpenChestSuccessEventArgs>(ChestType::Golden), ElementsAre(R"(open_chest {"type":"Golden"})"));
    EXPECT_THAT(Report<GainCurrencyEventArgs>(CurrencyType::Gem, 5.0f),
                ElementsAre(R"(gain_currency {"type":"Gem","amount":5.0})"));
    EXPECT_THAT(Report<ConsumeCurrencyEventArgs>(CurrencyType::Gold, 2.5f),
                ElementsAre(R"(consume_currency {"type":"Gold","amount":2.5})"));
    // Only the change to Success counts as completing a quest.
    EXPECT_THAT(Report<QuestChangeStageEventArgs>(3, QuestType::Daily, QuestStateEnum::Active), IsEmpty());
    EXPECT_THAT(Report<QuestChangeStageEventArgs>(3, QuestType::Daily, QuestStateEnum::Success),
                ElementsAre(R"(quest_complete {"type":"Daily","id":3})"));
    EXPECT_THAT(Report<GainUnitCardEventArgs>("00", 2),
                ElementsAre(R"(gain_unit_card {"id":"00","rarity":"Normal","amount":2})"));
    EXPECT_THAT(Report<ConsumeUnitCardEventArgs>("00", 1), ElementsAre(StartsWith("consume_unit_card")));
    // The event carries the card's rarity, and an id that matches no card has none, so it is
    // dropped.
    EXPECT_THAT(Report<GainUnitCardEventArgs>("nonesuch", 2), IsEmpty());
}

TEST_F(Reporting, EarlyEventsAreDropped_AndLaterOnesComeOnceInEveryScene) {
    App::S()->Init();
    ChangeScene();
    // Fired before the services are ready. The further frames show that the event was dropped and
    // not held back for later.
    EXPECT_THAT(Report<StartChapterEventArgs>(), IsEmpty());
    Step(4);
    EXPECT_THAT(TakeEvents(), Not(Contains(StartsWith("play_chapter"))));

    StartServices();
    // One line after a scene change and a second start shows that the listeners were not
    // registered twice.
    EXPECT_THAT(Report<StartChapterEventArgs>(), SizeIs(1));
}

TEST_F(Reporting, MissingDependencies_KeepAnalyticsOff) {
    // Provided before the services start, so that their dependency check meets this version.
    Engine::Analytics::Provide<OutdatedAnalytics>(Engine::EventFile(DataFolder() + "/analytics.jsonl", 1000));
    StartServices();
    EXPECT_THAT(Report<StartChapterEventArgs>(), IsEmpty());
    EXPECT_THAT(LogLines(), Contains(EndsWith("dependencies: Outdated")));
}

TEST_F(Reporting, Impressions_ReachBothServicesByTheirUnit) {
    Start();
    // Four impressions give two events. Units are matched by case, so "Banner" is ignored, and so
    // is an impression without data. The second one has no revenue and is still sent, with an
    // empty value.
    const auto& onImpression = Engine::Advertising::Get().onImpression;
    onImpression(Engine::AdImpression{"net", "rewarded_video", "bid", 0.25});
    onImpression(Engine::AdImpression{"net", "banner", "bid"});
    onImpression(Engine::AdImpression{"net", "Banner", "bid"});
    onImpression(std::nullopt);

    EXPECT_THAT(TakeEvents(), ElementsAre(R"(ad_impression_rewarded {"ad_platform":"ironSource","ad_source":"net",)"
                                          R"("ad_format":"bid","currency":"USD","value":"0.25"})",
                                          AllOf(StartsWith("ad_impression_banner"), EndsWith(R"("value":""})"))));
    EXPECT_THAT(TakeEvents("attribution"),
                ElementsAre(R"(af_impression_rewarded {"af_platform":"ironSource","af_source":"net",)"
                            R"("af_format":"bid","af_currency":"USD","af_value":"0.25"})",
                            StartsWith("af_impression_banner")));
}

TEST_F(Reporting, KeyAndPushToken_ReachTheAttributionServiceAndNotTheLog) {
    // The three values share the word "secret", so one search of the log covers both keys and the
    // push token.
    WriteContent("settings.json", R"({"advertisingKey": "secret1", "attributionKey": "secret2"})");
    Restart();
    auto& attribution = Engine::Attribution::Provide<NiceMock<MockAttribution>>();
    // Expectations have to be in place before the services start, as that is when the key is
    // handed over.
    EXPECT_CALL(attribution, Initialize(Eq("secret2")));
    EXPECT_CALL(attribution, SetUninstallToken(Eq("secret3")));

    StartServices();
    Engine::PushMessaging::Get().onToken("secret3");
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("secret"))));
}

TEST_F(Reporting, SocialPlatform_IsActivatedOnceAndStopsTimeUnderItsOverlay) {
    auto& platform = Engine::SocialPlatform::Provide<PresentSocialPlatform>();
    StartServices();
    StartServices();
    // Two starts in one run must still activate the platform a single time.
    EXPECT_EQ(platform.activations, 1);

    // False means that the overlay hides the game, so the time scale drops to 0; true brings it
    // back to 1.
    platform.showGame(false);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    platform.showGame(true);
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
}
