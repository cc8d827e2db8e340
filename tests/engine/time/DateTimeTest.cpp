/*
 * Checks date arithmetic on ticks of 100 nanoseconds counted from the start of year 1, along with
 * ISO 8601 text and local time. Constructors and operators throw when a result leaves the range,
 * while FromTicks and ParseIso8601 return an empty optional.
 */
#include "engine/time/DateTime.h"

#include "support/EngineTest.h"

#include <cmath>
#include <ctime>

namespace Engine {
namespace {

TEST(DateTimeTest, Ticks_CountFromTheYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(2024, 1, 1).Ticks(), 638'396'640'000'000'000);
    EXPECT_EQ(DateTime::FromTicks(DateTime::MaxTicks)->ToIso8601(), "9999-12-31T23:59:59.9999999Z");

    const DateTime lateOnLeapDay = DateTime(2024, 2, 28, 23, 59, 58) + TimeSpan::FromDays(1);
    EXPECT_EQ(lateOnLeapDay.ToIso8601(), "2024-02-29T23:59:58Z");
    EXPECT_EQ(lateOnLeapDay.DayOfWeek(), DayOfWeek::Thursday);
    // Date() drops the time of day, so one day later is exactly midnight.
    EXPECT_EQ(lateOnLeapDay.Date() + TimeSpan::FromDays(1), DateTime(2024, 3, 1));
}

TEST(DateTimeTest, SpanComponents_AreCutTowardZero) {
    const TimeSpan span = DateTime(2026, 3, 1) - DateTime(2026, 3, 2, 2, 3, 4);
    // Every component carries the sign: the span is minus 1 day, 2 hours, 3 minutes and 4 seconds,
    // or -93,784 seconds in total.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -3, -4));
    EXPECT_EQ(span.TotalSeconds(), -93'784.0);
}

TEST(DateTimeTest, WhatLeavesTheRange_IsAnError) {
    EXPECT_FALSE(DateTime::FromTicks(-1));
    EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1));
    EXPECT_THROW(DateTime(2026, 2, 29), Error);
    // 257 would turn into January if the month were cut to a byte before the check.
    EXPECT_THROW(DateTime(2026, 257, 1), Error);
    EXPECT_THROW(DateTime() - TimeSpan(1), Error);
    EXPECT_THROW(DateTime(2026, 1, 1) + TimeSpan(INT64_MAX), Error);
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), Error);
    // The smallest 64-bit value has no positive counterpart.
    EXPECT_THROW(-TimeSpan(INT64_MIN), Error);
    EXPECT_THROW(TimeSpan::FromSeconds(1e18), Error);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), Error);
}

TEST(DateTimeTest, Iso8601_IsReadStrictly) {
    // Offsets are subtracted: 01:00 at +07:30 is 17:30 the day before. Digits after the seventh
    // are cut, not rounded. The last case would fall before year 1.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-01T12:00:00Z", "2026-03-01T12:00:00Z"},
        {"2026-03-01T12:00:00", "2026-03-01T12:00:00Z"},
        {"2026-03-01", "2026-03-01T00:00:00Z"},
        {"2026-03-01T01:00:00.250+07:30", "2026-02-28T17:30:00.25Z"},
        {"2026-03-01T23:00:00.123456789-02:00", "2026-03-02T01:00:00.1234567Z"},
        {"", "none"},
        {"2026-3-1", "none"},
        {"2026-02-30", "none"},
        {"2026-03-01T24:00:00Z", "none"},
        {"2026-03-01T12:00:00.Z", "none"},
        {"2026-03-01T12:00:00Z ", "none"},
        {"0001-01-01T00:00:00+01:00", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<DateTime> time = DateTime::ParseIso8601(text);
        EXPECT_EQ(time ? time->ToIso8601() : "none", expected) << text;
    }
}

TEST(DateTimeTest, LocalTime_FollowsTheZoneAcrossSummerTime) {
    // A fixed rule, one hour ahead of UTC and two in summer, makes the results independent of the
    // machine's zone. The C library takes it over on tzset.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    EXPECT_EQ(DateTime(2026, 7, 1, 12).UtcToLocal(), DateTime(2026, 7, 1, 14));
    // Summer time starts at 02:00 that morning, so 01:30 is still one hour ahead.
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).LocalToUtc(), DateTime(2026, 3, 29, 0, 30));
    // One hour earlier would leave the range, so the first instant stays as it is.
    EXPECT_EQ(DateTime().LocalToUtc(), DateTime());
    unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace Engine
