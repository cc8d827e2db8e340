#pragma once

#include "playtest/Commands.h"

namespace Playtest {

/// Adds the members of `state`'s answer, and leaves the game as it is. To add some, write a file in state/ and name
/// its function here and in `DescribeGame`.
void DescribeGame(Json& state);

void DescribeFrame(Json& state);
void DescribeViews(Json& state);
void DescribeInterface(Json& state);
/// Only the `overflowing` of `DescribeInterface`.
void DescribeOverflowingTexts(Json& state);
void DescribeVariables(Json& state);
void DescribeBattle(Json& state);
void DescribeSave(Json& state);
void DescribePreferences(Json& state);

/// The classes of the views that are shown, layer by layer from the lowest.
std::vector<std::string_view> VisibleViews();

/// The number with the float's own shortest digits, so that a script can expect 0.2 and not 0.20000000298023224.
double AsWritten(float number);

} // namespace Playtest
