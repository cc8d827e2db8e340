/*
 * Advances the game by frames, by seconds or until something named is there. RunUntil also serves
 * the until commands for views and controls, which supply the test and the word for the message.
 */
#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"

namespace Playtest {
namespace {

void Step(const Request& request) {
    request.game.Step(request.arguments.Count(0));
}

void Wait(const Request& request) {
    request.game.Wait(request.arguments.Seconds(0));
}

void UntilScene(const Request& request) {
    RunUntil(request, "scene", [](std::string_view name) { return Engine::Scenes::Get().ActiveName() == name; });
}

} // namespace

// The test is a plain function pointer and so cannot capture; it gets word 0 as the name on each
// call. Word 1 is the limit in seconds, 60 when left out.
void RunUntil(const Request& request, std::string_view kind, bool (*isThere)(std::string_view name)) {
    constexpr double defaultLimit = 60.0;
    const std::string_view name = request.arguments[0];
    const double limit = request.arguments.Has(1) ? request.arguments.Seconds(1) : defaultLimit;
    request.game.RunUntil([&] { return isThere(name); }, limit, fmt::format("the {} {}", kind, name));
}

CommandTable TimeCommands() {
    return {
        {"step N", Step},
        {"wait SECONDS", Wait},
        {"until scene NAME [SECONDS]", UntilScene},
    };
}

} // namespace Playtest
