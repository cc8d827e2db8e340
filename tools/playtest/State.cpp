/*
 * Builds the description of the game in one JSON object, to which each describer adds its own
 * members in turn.
 */
#include "playtest/State.h"

#include "engine/text/Parse.h"

#include <fmt/core.h>

namespace Playtest {

void DescribeGame(Json& state) {
    DescribeFrame(state);
    DescribeViews(state);
    DescribeInterface(state);
    DescribeVariables(state);
    DescribeBattle(state);
    DescribeSave(state);
    DescribePreferences(state);
}

double AsWritten(float number) {
    return Engine::ParseDouble(fmt::format("{}", number)).value_or(number);
}

} // namespace Playtest
