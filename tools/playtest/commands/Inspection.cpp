#include "engine/core/Error.h"
#include "playtest/State.h"

#include <nlohmann/json.hpp>

namespace Playtest {
namespace {

void State(const Request& request) {
    DescribeGame(request.answer);
}

void Expect(const Request& request) {
    const std::string pointer(request.arguments[0]);
    if (!pointer.starts_with('/')) {
        Engine::Fail(R"(expected a JSON pointer such as /variables/Wood, not "{}")", pointer);
    }
    const auto expected = nlohmann::json::parse(request.arguments.From(1), nullptr, false);
    if (expected.is_discarded()) {
        Engine::Fail("{} is no JSON value; a text needs its double quotes", request.arguments.From(1));
    }

    Json ordered;
    DescribeGame(ordered);
    // In this form, two objects are equal whatever the order of their members.
    const nlohmann::json state = ordered;
    const nlohmann::json::json_pointer place(pointer);
    if (!state.contains(place)) {
        Engine::Fail("the state has no {}", pointer);
    }
    if (state[place] != expected) {
        Engine::Fail("{} is {}, not {}", pointer, state[place].dump(), expected.dump());
    }
}

/// Answers the texts that stand out of their widget in the picture, so that a series of shots is checked as it is
/// taken.
void Shot(const Request& request) {
    request.game.Screenshot(std::string(request.arguments.From(0)));
    DescribeOverflowingTexts(request.answer);
}

} // namespace

CommandTable InspectionCommands() {
    return {
        {"state", State},
        {"expect POINTER JSON...", Expect},
        {"shot FILE...", Shot},
    };
}

} // namespace Playtest
