#pragma once

#include "engine/tables/Row.h"
#include "framework/types/LootParams.h"

#include <vector>

/// The rewards in a row's column "LootParams". A text that is no reward is an `Error` that names its place.
std::vector<LootParams> ReadLootColumn(const Engine::Row& row);
