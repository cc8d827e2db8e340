#pragma once

#include "engine/time/DateTime.h"

#include <string>

namespace DateTimeExtension {

/// The bit of a stamp that marks its ticks as UTC.
constexpr std::int64_t UtcFlag = std::int64_t{1} << 62;

/// The stamp under which the save keeps a time: its ticks with `UtcFlag`, in decimal.
std::string ToUniversalBinaryString(Engine::DateTime dateTime);

/// A countdown: "59:05", or "01:00:00" from an hour on. Whole days are dropped, so 24 hours read "00:00".
std::string ToTimeFormat(Engine::TimeSpan timeSpan);

/// "1d 2h 4s ", leaving out what is zero; "0 seconds" when all is.
std::string ToReadableTimeFormat(Engine::TimeSpan span);

/// "2024-01-01 09:30:00+00:00". The offset is always that of UTC, as every `DateTime` is.
std::string ToISO8601(Engine::DateTime dateTime);

/// The latest midnight of that weekday that is not after `dateTime`.
Engine::DateTime StartOfWeek(Engine::DateTime dateTime, Engine::DayOfWeek startOfWeek);

} // namespace DateTimeExtension
