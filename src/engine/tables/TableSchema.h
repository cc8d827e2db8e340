#pragma once

#include "engine/tables/Row.h"

#include <memory>

namespace Engine {

/// Makes the rows of one table in that table's row class: each operation calls the `Row` constructor with the same
/// arguments and answers `table.Add(row)`.
class RowFactory {
public:
    virtual ~RowFactory() = default;

    virtual Row& NewEntity(Table& table) const = 0;
    virtual Row& NewEntity(Table& table, Identifier id) const = 0;
};

struct ColumnSchema {
    template <CellValue T>
    static ColumnSchema Of(std::string_view name) {
        return {std::string(name), [](Table& table, std::string_view columnName) -> std::unique_ptr<Column> {
                    return std::make_unique<TypedColumn<T>>(table, columnName);
                }};
    }

    std::string name;
    std::unique_ptr<Column> (*create)(Table& table, std::string_view name) = nullptr;
};

/// What the game declares about a table. The file holds only the rows.
struct TableSchema {
    std::string name;

    /// Those after `Row::NameColumn`, which every table has.
    std::vector<ColumnSchema> columns;

    std::shared_ptr<const RowFactory> factory;
};

} // namespace Engine
