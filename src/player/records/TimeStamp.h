#pragma once

#include "engine/time/DateTime.h"

#include <string>

/// The texts in which records keep a time. An empty one was never stamped. "Now" is always the trusted clock's.
namespace TimeStamp {

std::string Now();
std::string In(double seconds);

/// Stamps an empty text with now first. An unreadable one reads as now.
Engine::DateTime Read(std::string& stamp);

/// The time since then; negative while it is still ahead. Stamps as `Read` does.
Engine::TimeSpan Elapsed(std::string& stamp);

void Shift(std::string& stamp, Engine::TimeSpan span);

} // namespace TimeStamp
