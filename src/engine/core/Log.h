#pragma once

#include "engine/core/Signal.h"

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>

/// The game's log. It outlasts the `Runtime`, so that start-up and shut-down can report too. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception, Assert };

struct Message {
    Level level = Level::Info;
    std::string text;
    /// Where an exception was caught, as a rule an object's path; otherwise empty.
    std::string place;

    bool IsError() const { return level >= Level::Error; }
};

void Write(const Message& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({Level::Error, fmt::format(format, std::forward<Args>(args)...)});
}

void Exception(const std::exception& exception, std::string place);

/// Hears every message that is let through. What a listener logs itself is printed but not delivered.
Signal<const Message&>& OnMessage();

/// While switched off, information and warnings are dropped. Errors always get through.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Messages of this level and above are printed to standard error. The default is `Warning`.
void SetPrintLevel(Level level);

/// Errors, exceptions and failed assertions since the process began.
int ErrorCount();

/// "error: Main/Host: the text", as it is printed: on one line, with its control characters escaped.
std::string ToLine(const Message& message);

} // namespace Engine::Log

namespace Engine {

/// Runs a callback of the game; an exception is logged under `place()` and goes no further.
template <class Work, class Place>
void Guarded(Work&& work, Place&& place) {
    try {
        work();
    } catch (const std::exception& exception) {
        Log::Exception(exception, place());
    }
}

} // namespace Engine
