#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"
#include "engine/tables/Table.h"

namespace Engine {

struct TableEvents {
    /// Tables have been read from their files, for the first time or again.
    Signal<> loaded;

    /// A row has been added that was not loaded. Its cells are still empty.
    Signal<Row&> rowCreated;

    Signal<Row&, Column&> cellChanged;
};

/// All tables of the game. The first search reads every declared table from `content/tables/<Name>.json`; while one
/// of the files is broken, every search throws an `Error` that names its row and column.
class TableRepository : public Facility<TableRepository> {
public:
    static constexpr std::string_view Folder = "tables";

    /// Reads nothing yet. Two tables of one name are an `Error`.
    void Declare(TableSchema schema);

    /// Null for a table that is not declared or has no file.
    Table* Find(Identifier id);
    Table* Find(std::string_view name) { return Find(Identifier::FromName(name)); }

    /// An `Error` that says which of the two it lacks.
    Table& Require(std::string_view name);

    /// Reads every file again, and marks the former tables and their columns deleted. An `Error` changes nothing.
    void Reload();

    /// For checking the content: an `Error` for a broken file, a table without a file or a file without a table.
    void Validate();

    /// The same for one file, whatever the state of the others.
    void ValidateFile(std::string_view name) const;

    TableEvents& Events() { return m_Events; }

    /// One that no row has had in this run.
    Identifier NewIdentifier();

private:
    using Tables = std::vector<std::unique_ptr<Table>>;

    bool IsDeclared(std::string_view name) const;
    Tables Read(std::size_t firstSchema) const;
    void Publish(Tables tables);

    std::vector<TableSchema> m_Schemas;
    std::size_t m_SchemasRead = 0;
    /// The deleted ones too.
    Tables m_Tables;
    TableEvents m_Events;
    std::uint64_t m_IdentifiersMade = 0;
};

} // namespace Engine
