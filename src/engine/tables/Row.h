#pragma once

#include "engine/core/TypeName.h"
#include "engine/tables/Column.h"

#include <type_traits>

namespace Engine {

/// The base of every table's row class. The cells lie in the columns; a row only knows where. It lasts as long as its
/// table.
class Row {
public:
    /// The text column that every table begins with. Names may repeat, and may be empty.
    static constexpr std::string_view NameColumn = "name";

    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    virtual ~Row() = default;

    /// Not `Id`, which many tables have as a column.
    Identifier RowId() const { return m_Id; }
    Table& GetTable() const { return m_Table; }

    /// From 0, in table order.
    int Position() const { return m_Position; }

    const std::string& RowName() const { return Get<std::string>(NameColumn); }

    /// An `Error` for a column that the table lacks or that is of another kind.
    template <CellValue T>
    const T& Get(std::string_view column) const {
        return ColumnNamed(column).As<T>().Get(m_Position);
    }

    template <CellValue T>
    void Set(std::string_view column, std::type_identity_t<T> value) {
        ColumnNamed(column).As<T>().Set(m_Position, std::move(value));
    }

    /// An `Error` for a row of another class.
    template <class Class>
    Class& As() {
        auto* typed = dynamic_cast<Class*>(this);
        if (!typed) {
            FailOnClass(TypeName<Class>());
        }
        return *typed;
    }

    /// "tables/Ally.json: rows/3/Hp", for a reader's own complaints about a cell; without a column, about the row.
    std::string Place(std::string_view column = {}) const;

protected:
    /// A newly created row, with an identifier from the repository. Hand it to `Table::Add` at once.
    explicit Row(Table& table);

    /// A row that already has an identity, as the loaded ones do. Hand it to `Table::Add` at once.
    Row(Table& table, Identifier id) : m_Table(table), m_Id(id) {}

private:
    friend class Table;

    Column& ColumnNamed(std::string_view name) const;
    [[noreturn]] void FailOnClass(std::string_view wanted) const;

    Table& m_Table;
    Identifier m_Id;
    int m_Position = -1;
    bool m_IsNew = false;
};

} // namespace Engine
