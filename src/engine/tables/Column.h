#pragma once

#include "engine/tables/Identifier.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Json;
class Table;

/// The kinds of column, each with its name in messages.
template <class T>
inline constexpr std::string_view CellKind;
template <>
inline constexpr std::string_view CellKind<int> = "int";
template <>
inline constexpr std::string_view CellKind<float> = "float";
template <>
inline constexpr std::string_view CellKind<double> = "double";
template <>
inline constexpr std::string_view CellKind<bool> = "bool";
template <>
inline constexpr std::string_view CellKind<std::string> = "text";
template <>
inline constexpr std::string_view CellKind<std::vector<std::string>> = "list of text";
template <>
inline constexpr std::string_view CellKind<std::vector<int>> = "list of int";
template <>
inline constexpr std::string_view CellKind<std::vector<float>> = "list of float";

template <class T>
concept CellValue = !CellKind<T>.empty();

template <CellValue T>
class TypedColumn;

/// One column of a table, of whatever kind. It lasts as long as its table.
class Column {
public:
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
    virtual ~Column() = default;

    const std::string& Name() const { return m_Name; }
    Identifier Id() const;
    Table& GetTable() const { return m_Table; }

    /// See `Table::IsDeleted`.
    bool IsDeleted() const;

    /// An `Error` when the column is of another kind. Nothing is converted, not even an int to a float.
    template <CellValue T>
    TypedColumn<T>& As() {
        auto* typed = dynamic_cast<TypedColumn<T>*>(this);
        if (!typed) {
            FailOnKind(CellKind<T>);
        }
        return *typed;
    }

protected:
    Column(Table& table, std::string_view name) : m_Table(table), m_Name(name) {}

private:
    friend class Table;

    virtual std::string_view Kind() const = 0;
    virtual void AddCell() = 0;
    virtual void ReadLastCell(const Json& json) = 0;

    [[noreturn]] void FailOnKind(std::string_view wanted) const;

    Table& m_Table;
    std::string m_Name;
};

/// A column's cells by the position of their row; a position outside the table is an `Error`.
template <CellValue T>
class TypedColumn final : public Column {
public:
    TypedColumn(Table& table, std::string_view name) : Column(table, name) {}

    /// The reference lasts as long as the table, however many rows are added.
    const T& Get(int position) const;
    void Set(int position, T value);

private:
    std::string_view Kind() const override;
    void AddCell() override;
    void ReadLastCell(const Json& json) override;

    std::deque<T> m_Cells;
};

} // namespace Engine
