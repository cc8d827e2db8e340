/*
 * Checks that statistic trackers can be changed by name, can count events, and can turn a float
 * into text and back. Trackers are made through StatisticDirector and then reached by name through
 * StatisticMgr, while the text cases use a tracker of their own.
 */
#include "framework/core/ModuleMgr.h"
#include "framework/statistics/CountEventTracker.h"
#include "framework/statistics/StatisticDirector.h"
#include "support/HostTest.h"

namespace Core {
namespace {

struct PingEventArgs : BaseEventArgs<PingEventArgs> {};

class WordTracker final : public BaseStatisticTracker {
    std::string SaveValue() const override { return "word"; }
    void LoadValue(std::string_view) override {}
};

using StatisticMgrTest = HostTest;

TEST_F(StatisticMgrTest, Trackers_AreChangedByNameAndTellOnlyWhenAsked) {
    std::vector<float> heard;
    const auto kills = StatisticDirector::NewFloatValueTracker("Kills");
    kills->OnValueChange().Add(Engine::Unowned([&](float value) { heard.push_back(value); }));
    EXPECT_TRUE(StatisticMgr::SetFloatValueToTracker("Kills", 2.0f, false));
    // The listener hears 2.5 and not 2, because the set before passed false and changed the value
    // silently.
    EXPECT_TRUE(StatisticMgr::AddFloatValueToTracker("Kills", 0.5f, true));
    EXPECT_THAT(heard, testing::ElementsAre(2.5f));
    EXPECT_EQ(kills->ToString(), "Value: 2.5");

    EXPECT_THAT([] { StatisticDirector::NewFloatValueTracker("Kills"); }, FailsWith("Kills"));
    EXPECT_EQ(StatisticMgr::GetFloatValueFromTracker("Kills"), 2.5f);

    StatisticDirector::CreateTracker<WordTracker>("Motto");
    // One name has a tracker without a float and the other has no tracker; both give false and -1,
    // so callers cannot tell them apart.
    for (const char* name : {"Motto", "Unknown"}) {
        EXPECT_FALSE(StatisticMgr::AddFloatValueToTracker(name, 1.0f, true));
        EXPECT_EQ(StatisticMgr::GetFloatValueFromTracker(name), -1.0f);
    }
}

TEST_F(StatisticMgrTest, CountingEndsWithTheScene_AndTrackersWithTheModule) {
    CountEventTracker::CountEventCall<PingEventArgs>(StatisticDirector::NewFloatValueTracker("Pings"));
    GameCore::Event().FireNow<PingEventArgs>(this);
    GameCore::Event().Fire(this, PingEventArgs::Create());
    Step();
    ChangeScene();
    // This third event comes after the scene change and is not counted, so the total stays at 2.
    GameCore::Event().FireNow<PingEventArgs>(this);
    EXPECT_EQ(StatisticMgr::GetFloatValueFromTracker("Pings"), 2.0f);

    // The tracker outlived the first scene change; once the module has been fetched, the next
    // change removes it.
    ModuleMgr::GetModule<StatisticMgr>();
    ChangeScene();
    EXPECT_FALSE(StatisticMgr::TryGetTracker<BaseStatisticTracker>("Pings"));
}

TEST(FloatValueTrackerTest, Text_LoadsInEveryStyleAndSavesWithoutLoss) {
    FloatValueTracker tracker;
    // 16777215 has eight digits, more than printf's default six, so saving must not use that
    // default.
    const std::pair<const char*, float> cases[] = {
        {"1,234.5", 1234.5f}, {" +7 ", 7.0f},  {"-1e-2", -0.01f}, {"12-", -12.0f},
        {"(¤3)", -3.0f},      {"¤ -4", -4.0f}, {"5 ¤", 5.0f},     {"16777215", 16777215.0f},
    };
    for (const auto& [text, value] : cases) {
        tracker.LoadValue(text);
        EXPECT_EQ(tracker.Value(), value) << text;
        tracker.LoadValue(tracker.SaveValue());
        EXPECT_EQ(tracker.Value(), value) << text;
    }

    tracker.SetValue(1234.5f);
    // Each of these loads must fail and leave 1234.5 in place.
    for (const char* text : {"", "many", "--1", "(-1)", "-1-", "(1"}) {
        EXPECT_THAT([&] { tracker.LoadValue(text); }, FailsWith("no number")) << text;
    }
    EXPECT_EQ(tracker.SaveValue(), "1234.5");
}

} // namespace
} // namespace Core
