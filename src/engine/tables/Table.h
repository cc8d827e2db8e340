#pragma once

#include "engine/tables/TableSchema.h"

#include <functional>

namespace Engine {

/// Rows in order under typed columns. A table lasts as long as the `Runtime`, also once it is deleted, so a plain
/// pointer to it, to a column or to a row never dangles.
class Table {
public:
    /// An empty filter accepts every row.
    using Filter = std::function<bool(Row&)>;

    /// Negative, zero or positive. Equal rows keep their table order, as all rows do under an empty comparison.
    using Comparison = std::function<int(Row&, Row&)>;

    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::string& Name() const { return m_Name; }
    Identifier Id() const { return m_Id; }

    /// "tables/Ally.json", in the content folder.
    std::string File() const;

    /// Set when a reload has put another table in this one's place. It keeps the cells that it had.
    bool IsDeleted() const { return m_IsDeleted; }

    // Columns. `Find` answers null where `Require` throws an `Error`.

    Column* FindColumn(std::string_view name) const;
    Column* FindColumn(Identifier id) const;
    Column& RequireColumn(Identifier id) const;

    // Rows. A search that finds nothing answers null.

    int RowCount() const { return static_cast<int>(m_Rows.size()); }

    /// An `Error` outside the table.
    Row& RowAt(int position) const;

    Row* FindRow(Identifier id) const;

    /// The first of that name.
    Row* FindRow(std::string_view name) const;

    Row* FindFirst(const Filter& filter = {}) const;

    /// Empties `result` first.
    void FindAll(std::vector<Row*>& result, const Filter& filter = {}, const Comparison& order = {}) const;

    /// The rows are chosen before the first action, so an action may change and add rows.
    void ForEach(const std::function<void(Row&)>& action, const Filter& filter = {},
                 const Comparison& order = {}) const;

    /// Appends a row of zeros and empty cells, made by the table's factory. Changes are never written to the file.
    Row& NewRow() { return m_Factory->NewEntity(*this); }

    /// For a `RowFactory`: appends the row that it has just made for this table.
    template <class Class>
    Class& Add(std::unique_ptr<Class> row) {
        return static_cast<Class&>(Append(std::move(row)));
    }

private:
    friend class TableRepository;

    explicit Table(const TableSchema& schema);

    /// Null when the table has no file.
    static std::unique_ptr<Table> Load(const TableSchema& schema);

    void ReadRow(const Json& json);
    void RefuseUnknownColumns(const Json& row) const;
    Row& Append(std::unique_ptr<Row> row);

    std::string m_Name;
    Identifier m_Id;
    std::shared_ptr<const RowFactory> m_Factory;
    std::vector<std::unique_ptr<Column>> m_Columns;
    std::vector<std::unique_ptr<Row>> m_Rows;
    bool m_IsDeleted = false;
};

} // namespace Engine
