/*
 * Collects table schemas and reads their files at the first search after a declaration. `Read`
 * builds tables without touching the repository and `Publish` then adds them, so a broken file
 * leaves the published tables as they were.
 */
#include "engine/tables/TableRepository.h"

#include "engine/assets/Content.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace Engine {

void TableRepository::Declare(TableSchema schema) {
    if (IsDeclared(schema.name)) {
        Fail(R"(the table "{}" is declared twice)", schema.name);
    }
    if (!schema.factory) {
        Fail(R"(the table "{}" is declared without a row factory)", schema.name);
    }
    m_Schemas.push_back(std::move(schema));
}

Table* TableRepository::Find(Identifier id) {
    // Reads only what was declared since the last reading: with 5 schemas read and 7 declared,
    // just the last 2. After a throw the count is unchanged, so the next search tries again.
    if (m_SchemasRead < m_Schemas.size()) {
        Publish(Read(m_SchemasRead));
    }
    for (const std::unique_ptr<Table>& table : m_Tables) {
        // A reloaded table has the same identifier as the deleted one before it, which is still in
        // the list.
        if (table->Id() == id && !table->IsDeleted()) {
            return table.get();
        }
    }
    return nullptr;
}

Table& TableRepository::Require(std::string_view name) {
    Table* table = Find(name);
    if (!table) {
        Fail("{}/{}.json: {}", Folder, name, IsDeclared(name) ? "the file is missing" : "the game has no such table");
    }
    return *table;
}

void TableRepository::Reload() {
    // Has to finish before any table is marked, since a throw must leave the old ones in use.
    Tables fresh = Read(0);
    for (const std::unique_ptr<Table>& table : m_Tables) {
        table->m_IsDeleted = true;
    }
    Publish(std::move(fresh));
}

void TableRepository::Validate() {
    for (const TableSchema& schema : m_Schemas) {
        Require(schema.name);
    }
    // Catches files that no schema declares; the loop above catches schemas without a file.
    for (const std::string& name : Content::Get().List(Folder, ".json")) {
        Require(name);
    }
}

void TableRepository::ValidateFile(std::string_view name) const {
    const auto schema = std::ranges::find(m_Schemas, name, &TableSchema::name);
    if (schema == m_Schemas.end()) {
        Fail("{}/{}.json: the game has no such table", Folder, name);
    }
    Table::Load(*schema);
}

Identifier TableRepository::NewIdentifier() {
    // Hashes "#0", "#1" and so on; the counter never goes back, not even on a reload.
    return Identifier::FromName(fmt::format("#{}", m_IdentifiersMade++));
}

bool TableRepository::IsDeclared(std::string_view name) const {
    return std::ranges::find(m_Schemas, name, &TableSchema::name) != m_Schemas.end();
}

TableRepository::Tables TableRepository::Read(std::size_t firstSchema) const {
    Tables tables;
    for (const TableSchema& schema : std::span(m_Schemas).subspan(firstSchema)) {
        if (std::unique_ptr<Table> table = Table::Load(schema)) {
            tables.push_back(std::move(table));
        }
    }
    return tables;
}

void TableRepository::Publish(Tables tables) {
    std::ranges::move(tables, std::back_inserter(m_Tables));
    // Set before the signal, so a listener that searches for a table does not start another
    // reading.
    m_SchemasRead = m_Schemas.size();
    m_Events.loaded();
}

} // namespace Engine
