#pragma once

#include "engine/time/DateTime.h"

#include <string>
#include <string_view>

/// The texts in which records keep a time. An empty one was never stamped. "Now" is always the trusted clock's.
namespace TimeStamp {

std::string Now();
std::string In(double seconds);

/// Stamps an empty text with now first. An unreadable one reads as now.
Engine::DateTime Read(std::string& stamp);

/// The time since then; negative while it is still ahead. Stamps as `Read` does.
Engine::TimeSpan Elapsed(std::string& stamp);

void Shift(std::string& stamp, Engine::TimeSpan span);

/// For a stamp that a save brings, which may hold anything. One that is no time, or that lies further ahead of now than
/// its record ever sets it (`lead`, nothing for a moment that has passed), counts as now and is stamped so, with a
/// warning that gives its `name` and its text. An empty one stays empty.
void Check(std::string& stamp, std::string_view name, Engine::TimeSpan lead = {});

} // namespace TimeStamp
