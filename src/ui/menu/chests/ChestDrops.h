#pragma once

#include "framework/types/ChestType.h"
#include "framework/types/LootParams.h"

#include <optional>

namespace Engine {
class Row;
} // namespace Engine

struct AssetSave;
struct ChestData;
struct ChestSave;

/// The luck of the chests. Nothing here grants anything.
namespace ChestDrops {

/// The player's record of that chest. Loading a save completes the records, so a missing one is an `Error`.
ChestSave& RecordOf(ChestType type);

/// Counts one opening toward the chest's special content, and answers the name of the table that it drops from.
std::string CountOpening(const ChestData& data, ChestSave& save);

/// What one row of such a table drops this time, if anything. `collection` tells the new cards from the owned.
std::optional<LootParams> Roll(const Engine::Row& row, const AssetSave& collection);

} // namespace ChestDrops
