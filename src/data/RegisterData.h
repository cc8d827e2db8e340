#pragma once

#include "engine/tables/TableSchema.h"

#include <vector>

namespace Engine {
class TableRepository;
} // namespace Engine

/// One for each file of content/tables/.
std::vector<Engine::TableSchema> GameTableSchemas();

/// Tells the repository the columns and the row class of every table. Reads nothing yet.
void RegisterDataTables(Engine::TableRepository& repository);
