/*
 * Builds a table from its schema, loads its rows from JSON and searches them in table order.
 * Loaded and new rows alike enter through `Append`, which keeps every column exactly as long as
 * the row list. Loading has the factory append an empty row and then fills the last cell of each
 * column.
 */
#include "engine/tables/Table.h"

#include "engine/assets/Content.h"
#include "engine/tables/TableRepository.h"

#include <algorithm>

namespace Engine {
namespace {

// Walks the items in order, so duplicates resolve to the earliest, and gives null if none passes.
template <class T, class Test>
T* First(const std::vector<std::unique_ptr<T>>& items, const Test& test) {
    const auto found = std::ranges::find_if(items, [&test](const std::unique_ptr<T>& item) { return test(*item); });
    return found == items.end() ? nullptr : found->get();
}

} // namespace

Table::Table(const TableSchema& schema)
    : m_Name(schema.name), m_Id(Identifier::FromName(schema.name)), m_Factory(schema.factory) {
    // The name column goes in before the declared ones, so a schema that declares "name" itself is
    // refused as a duplicate.
    m_Columns.push_back(std::make_unique<TypedColumn<std::string>>(*this, Row::NameColumn));
    for (const ColumnSchema& column : schema.columns) {
        if (FindColumn(column.name)) {
            Fail(R"(the table "{}" declares the column "{}" twice)", m_Name, column.name);
        }
        m_Columns.push_back(column.create(*this, column.name));
    }
}

std::string Table::File() const {
    return fmt::format("{}/{}.json", TableRepository::Folder, m_Name);
}

Column* Table::FindColumn(std::string_view name) const {
    return First(m_Columns, [name](const Column& column) { return column.Name() == name; });
}

Column* Table::FindColumn(Identifier id) const {
    return First(m_Columns, [id](const Column& column) { return column.Id() == id; });
}

Column& Table::RequireColumn(Identifier id) const {
    Column* column = FindColumn(id);
    if (!column) {
        Fail("{}: there is no column with the identifier {:016x}{:016x}", File(), id.high, id.low);
    }
    return *column;
}

Row& Table::RowAt(int position) const {
    if (position < 0 || position >= RowCount()) {
        Fail("{}: there is no row {} among its {}", File(), position, RowCount());
    }
    // Positions are plain indexes into `m_Rows`; this range check also guards the cell access in
    // `TypedColumn`.
    return *m_Rows[position];
}

Row* Table::FindRow(Identifier id) const {
    return First(m_Rows, [id](const Row& row) { return row.RowId() == id; });
}

Row* Table::FindRow(std::string_view name) const {
    return First(m_Rows, [name](const Row& row) { return row.RowName() == name; });
}

Row* Table::FindFirst(const Filter& filter) const {
    return First(m_Rows, [&filter](Row& row) { return !filter || filter(row); });
}

void Table::FindAll(std::vector<Row*>& result, const Filter& filter, const Comparison& order) const {
    result.clear();
    for (const std::unique_ptr<Row>& row : m_Rows) {
        if (!filter || filter(*row)) {
            result.push_back(row.get());
        }
    }
    if (order) {
        // The sort moves only the pointers in `result`; the table's own order and the positions
        // stay as they are.
        std::ranges::stable_sort(result, [&order](Row* left, Row* right) { return order(*left, *right) < 0; });
    }
}

void Table::ForEach(const std::function<void(Row&)>& action, const Filter& filter, const Comparison& order) const {
    // Works on a list of its own, because an added row may reallocate `m_Rows` in the middle of a
    // loop over it.
    std::vector<Row*> rows;
    FindAll(rows, filter, order);
    for (Row* row : rows) {
        action(*row);
    }
}

std::unique_ptr<Table> Table::Load(const TableSchema& schema) {
    std::unique_ptr<Table> table(new Table(schema));
    const std::optional<Json> json = Content::Get().ReadJson(table->File());
    if (!json) {
        return nullptr;
    }
    json->AllowKeys({"rows"});
    // A throw from a broken row discards the whole table, as nothing else holds it yet.
    for (const Json& row : (*json)["rows"].Items()) {
        table->ReadRow(row);
    }
    return table;
}

void Table::ReadRow(const Json& json) {
    RefuseUnknownColumns(json);
    // Row names repeat and may be left out, so the position tells the rows apart.
    m_Factory->NewEntity(*this, m_Id.Child(fmt::format("rows/{}", RowCount())));
    for (const std::unique_ptr<Column>& column : m_Columns) {
        // A row without a name keeps the empty text that `AddCell` gave it. Every other column is
        // looked up whether the row has it or not.
        if (column->Name() != Row::NameColumn || json.Find(Row::NameColumn)) {
            column->ReadLastCell(json[column->Name()]);
        }
    }
}

void Table::RefuseUnknownColumns(const Json& row) const {
    for (const auto& [key, cell] : row.Members()) {
        if (!FindColumn(key)) {
            std::vector<std::string_view> known;
            known.reserve(m_Columns.size());
            for (const std::unique_ptr<Column>& column : m_Columns) {
                known.push_back(column->Name());
            }
            cell.FailUnknown("column", key, known);
        }
    }
}

Row& Table::Append(std::unique_ptr<Row> row) {
    // Both checks come before the first `AddCell`, so a refused row leaves the columns and the row
    // list equally long.
    if (&row->GetTable() != this) {
        Fail(R"({}: the new row was made for the table "{}")", File(), row->GetTable().Name());
    }
    // Compares with every earlier row, so adding 100 rows takes 0 + 1 + ... + 99 = 4950
    // comparisons.
    if (const Row* twin = FindRow(row->RowId())) {
        Fail("{}: a new row has the same identifier", twin->Place());
    }
    for (const std::unique_ptr<Column>& column : m_Columns) {
        column->AddCell();
    }
    // Set before the row joins the list: with 3 rows present it becomes 3, the index of the cells
    // just added.
    row->m_Position = RowCount();
    Row& added = *m_Rows.emplace_back(std::move(row));
    // Sent last, so that a listener can already read and set the cells.
    if (added.m_IsNew) {
        TableRepository::Get().Events().rowCreated(added);
    }
    return added;
}

} // namespace Engine
