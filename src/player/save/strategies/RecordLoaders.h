#pragma once

#include "player/save/strategies/LoadStrategy.h"

#include <memory>
#include <vector>

/// One strategy for each record, in the order in which they must run.
std::vector<std::shared_ptr<ILoadStrategy>> MakeRecordLoaders();
