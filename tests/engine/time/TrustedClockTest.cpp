/*
 * Checks what time the clock tells after skips, changed system times, reboots and a failed write.
 * Most tests give DeviceClock faked sources that read the fixture's members, change those members
 * and bring the clock up again with Restart followed by StartClock. A changed boot id stands for a
 * reboot, after which the time since boot starts low again.
 */
#include "engine/storage/Preferences.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

const DateTime Noon(2030, 6, 1, 12);
const TimeSpan Hour = TimeSpan::FromHours(1);
const TimeSpan Year = TimeSpan::FromDays(365);

class TrustedClockTest : public EngineTest {
protected:
    // Quits while the members still exist, because the clock's sources read them through this.
    ~TrustedClockTest() override { Quit(); }

    void StartClock() {
        TrustedClock::Provide<DeviceClock>(
            ClockSources{[this] { return m_SystemTime; }, [this] { return m_SinceBoot; }, m_BootId});
    }

    void Reboot(DateTime systemTime) {
        m_SystemTime = systemTime;
        m_SinceBoot = TimeSpan::FromMinutes(1);
        m_BootId += '+';
    }

    DateTime m_SystemTime = Noon;
    TimeSpan m_SinceBoot = Hour;
    std::string m_BootId = "boot";
};

TEST_F(TrustedClockTest, VirtualClock_FollowsRealFramesAndSkips) {
    const DateTime start = TrustedClock::UtcNow();
    EXPECT_EQ(start.ToIso8601(), "2026-03-01T12:00:00Z");
    Time::SetScale(0.0f);
    Wait(2.0f);
    VirtualClock::Skip(Hour);
    Restart();
    EXPECT_NEAR((TrustedClock::UtcNow() - start).TotalSeconds(), 3602.0, 0.001);
    EXPECT_THAT([] { VirtualClock::Skip(-Hour); }, FailsWith("never runs backwards"));
}

TEST_F(TrustedClockTest, SettingTheSystemTime_HasNoEffectWithinOneBoot) {
    StartClock();
    m_SystemTime = Noon + Year;
    m_SinceBoot = Hour + Hour;
    // The time since boot has grown by one hour, so one hour is added and the year is ignored.
    EXPECT_EQ(TrustedClock::UtcNow(), Noon + Hour);

    Restart();
    m_SinceBoot = Hour + Hour + Hour;
    StartClock();
    EXPECT_EQ(TrustedClock::UtcNow(), Noon + Hour + Hour);
    EXPECT_TRUE(Preferences::All().empty());
    EXPECT_THAT([] { VirtualClock::Skip(Hour); }, FailsWith("VirtualClock"));
}

TEST_F(TrustedClockTest, AfterAReboot_TheSystemTimeCountsUnlessItIsBehind) {
    StartClock();
    // The rounds build on each other: a system time a year behind leaves the clock at Noon, then
    // one that is an hour ahead moves it on.
    for (const auto& [systemTime, expected] : {std::pair(Noon - Year, Noon), {Noon + Hour, Noon + Hour}}) {
        Restart();
        Reboot(systemTime);
        StartClock();
        EXPECT_EQ(TrustedClock::UtcNow(), expected);
    }
}

TEST_F(TrustedClockTest, AfterAPowerCut_NoTimeThatWasToldComesAgain) {
    StartClock();
    for (int second = 0; second < 1000; ++second) {
        m_SinceBoot = m_SinceBoot + TimeSpan::FromSeconds(1);
        TrustedClock::UtcNow();
    }
    const DateTime lastTold = TrustedClock::UtcNow();
    EXPECT_LT(StoreFile::Get().StepsTaken(), 20) << "telling the time must seldom wait for the disk";

    StoreFile::Get().FailStep(1);
    Restart();
    ExpectError("could not note the time");
    Reboot(Noon - Year);
    StartClock();
    // The system time is a year behind and the last note failed, so the start has to come from an
    // earlier note. That must not lie before the last time told, Noon plus 1000 seconds, nor more
    // than five minutes after it.
    EXPECT_GE(TrustedClock::UtcNow(), lastTold);
    EXPECT_LE(TrustedClock::UtcNow(), lastTold + TimeSpan::FromMinutes(5));
}

TEST_F(TrustedClockTest, OnThisMachine_ItStartsAtTheSystemTime) {
    TrustedClock::Provide<DeviceClock>();
    EXPECT_NEAR((TrustedClock::UtcNow() - DateTime::SystemNow()).TotalMinutes(), 0.0, 1.0);
}

} // namespace
} // namespace Engine
