#pragma once

#include "player/save/strategies/LoadStrategy.h"

#include <memory>
#include <vector>

/// One strategy for each record, in the order in which they must run.
std::vector<std::shared_ptr<ILoadStrategy>> MakeRecordLoaders();

/// Before the strategies of a later load, so that none of them meets a stamp that the game could not have written: one
/// from a hand-edited save, say, that lies near the calendar's end, where the time of the next recharge is not.
void CheckTimeStamps(SaveRoot& root);
