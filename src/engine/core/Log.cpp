/*
 * Counts, filters, prints and delivers messages around one shared state. `Write` is the path they
 * all take: errors are counted, lesser messages are dropped while logging is off, and what remains
 * is printed if its level is high enough and then handed to the listeners.
 */
#include "engine/core/Log.h"

#include "engine/core/Quote.h"

#include <array>
#include <cstdio>

namespace Engine::Log {
namespace {

struct State {
    Signal<const Message&> onMessage;
    Level printLevel = Level::Warning;
    int errorCount = 0;
    bool isEnabled = true;
    bool isDelivering = false;
};

// Made on first use, so logging works before `main` too.
State& TheState() {
    static State state;
    return state;
}

void Print(const Message& message) {
    std::fputs((ToLine(message) + '\n').c_str(), stderr);
}

void Deliver(State& state, const Message& message) {
    state.isDelivering = true;
    // An exception from a listener is logged through `Write` while `isDelivering` is still set, so
    // it is counted and perhaps printed, but does not reach the listeners again.
    Guarded([&] { state.onMessage(message); }, [] { return "a log listener"; });
    state.isDelivering = false;
}

} // namespace

void Write(const Message& message) {
    State& state = TheState();
    if (message.IsError()) {
        // Counted ahead of the switch, so errors add up even while logging is off.
        ++state.errorCount;
    } else if (!state.isEnabled) {
        return;
    }
    // Relies on `Level` being declared in rising order of severity.
    if (message.level >= state.printLevel) {
        Print(message);
    }
    if (!state.isDelivering) {
        Deliver(state, message);
    }
}

void Exception(const std::exception& exception, std::string place) {
    Write({Level::Exception, exception.what(), std::move(place)});
}

Signal<const Message&>& OnMessage() {
    return TheState().onMessage;
}

void SetEnabled(bool enabled) {
    TheState().isEnabled = enabled;
}

bool IsEnabled() {
    return TheState().isEnabled;
}

void SetPrintLevel(Level level) {
    TheState().printLevel = level;
}

int ErrorCount() {
    return TheState().errorCount;
}

std::string ToLine(const Message& message) {
    // Indexed by `Level`, so the labels must keep the order of its members.
    static constexpr std::array labels{"info", "warning", "error", "exception", "assert"};
    // Whatever a message quotes, it stays one line and cannot steer the terminal.
    return fmt::format("{}: {}{}{}", labels.at(static_cast<std::size_t>(message.level)), Escape(message.place),
                       message.place.empty() ? "" : ": ", Escape(message.text));
}

} // namespace Engine::Log
