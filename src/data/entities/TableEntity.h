#pragma once

#include "engine/tables/TableRepository.h"

#include <functional>
#include <string>
#include <vector>

/// The base of a table's row class. `DB_Defence` stands for tables/Defence.json, and holds nothing but its columns:
///
///     class DB_Defence final : public TableEntity<DB_Defence> {
///         DB_COLUMNS((int, Level), (int, Hp), (int, GoldCost))
///     };
///
/// Rows last as long as the `Runtime`. Whatever needs a table that has no file is an `Error`.
template <class Self>
class TableEntity : public Engine::Row {
public:
    using Texts = std::vector<std::string>;
    using Ints = std::vector<int>;
    using Floats = std::vector<float>;

    /// An empty filter accepts every row.
    using Filter = std::function<bool(Self&)>;

    /// Negative, zero or positive. An empty one keeps the table's order.
    using Comparison = std::function<int(Self&, Self&)>;

    class Factory final : public Engine::RowFactory {
    public:
        Self& NewEntity(Engine::Table& meta) const override { return meta.Add(std::unique_ptr<Self>(new Self(meta))); }

        Self& NewEntity(Engine::Table& meta, Engine::Identifier id) const override {
            return meta.Add(std::unique_ptr<Self>(new Self(meta, id)));
        }
    };

    /// The class's name without "DB_".
    static std::string TableName() {
        return std::string(Engine::TypeName<Self>()).substr(std::string_view("DB_").size());
    }

    static Engine::TableSchema Schema() { return {TableName(), Self::Columns(), std::make_shared<Factory>()}; }

    /// Null when the table has no file.
    static Engine::Table* MetaDefault() {
        return Cached<Engine::Table, Self>([] { return Engine::TableRepository::Get().Find(TableName()); });
    }

    static Engine::TableEvents& Events() { return Engine::TableRepository::Get().Events(); }
    static int CountEntities() { return RequireTable().RowCount(); }

    /// An `Error` outside the table.
    static Self& GetEntity(int index) { return Cast(RequireTable().RowAt(index)); }

    /// Null when no row has that name or identifier.
    static Self* GetEntity(std::string_view entityName) { return Cast(RequireTable().FindRow(entityName)); }
    static Self* GetEntity(Engine::Identifier entityId) { return Cast(RequireTable().FindRow(entityId)); }

    /// The first that passes, or null.
    static Self* FindEntity(const Filter& filter = {}) {
        return dynamic_cast<Self*>(RequireTable().FindFirst(OnRows(filter)));
    }

    /// `result`, with the rows that pass added behind those that it holds.
    static std::vector<Self*> FindEntities(const Filter& filter = {}, std::vector<Self*> result = {},
                                           const Comparison& sort = {}) {
        ForEachEntity([&result](Self& row) { result.push_back(&row); }, filter, sort);
        return result;
    }

    static void ForEachEntity(const std::function<void(Self&)>& action, const Filter& filter = {},
                              const Comparison& sort = {}) {
        RequireTable().ForEach([&action](Row& row) { action(Cast(row)); }, OnRows(filter), OnRows(sort));
    }

    /// Appends a row of zeros and empty cells, in memory only.
    static Self& NewEntity() { return Cast(RequireTable().NewRow()); }

    // The column that every table has. Many also have a `Name`, which is another.

    static Engine::TypedColumn<std::string>& _name() { return ColumnHandle<std::string, Self>(NameColumn); }
    const std::string& name() const { return _name().Get(Position()); }
    void SetRowName(std::string value) { _name().Set(Position(), std::move(value)); }

protected:
    /// `Tag` is any type that no other column uses.
    template <Engine::CellValue T, class Tag>
    static Engine::TypedColumn<T>& ColumnHandle(std::string_view column) {
        return *Cached<Engine::TypedColumn<T>, Tag>([column] {
            const Engine::Table& table = RequireTable();
            return &table.RequireColumn(table.Id().Child(column)).As<T>();
        });
    }

private:
    template <class Handle, class Tag>
    struct Cache : Engine::Facility<Cache<Handle, Tag>> {
        Handle* handle = nullptr;
    };

    explicit TableEntity(Engine::Table& meta) : Row(meta) {}
    TableEntity(Engine::Table& meta, Engine::Identifier id) : Row(meta, id) {}

    /// A table or column is searched for once, and again only after a reload has replaced it.
    template <class Handle, class Tag, class Search>
    static Handle* Cached(Search search) {
        Handle*& handle = Cache<Handle, Tag>::Get().handle;
        if (!handle || handle->IsDeleted()) {
            handle = search();
        }
        return handle;
    }

    static Engine::Table& RequireTable() {
        Engine::Table* table = MetaDefault();
        return table ? *table : Engine::TableRepository::Get().Require(TableName());
    }

    static Self& Cast(Row& row) { return row.As<Self>(); }
    static Self* Cast(Row* row) { return row ? &Cast(*row) : nullptr; }

    static Engine::Table::Filter OnRows(const Filter& filter) {
        return [&filter](Row& row) { return !filter || filter(Cast(row)); };
    }

    static Engine::Table::Comparison OnRows(const Comparison& sort) {
        if (!sort) {
            return {};
        }
        return [&sort](Row& left, Row& right) { return sort(Cast(left), Cast(right)); };
    }
};

/// The body of a row class: up to 20 columns, each as `(kind, Name)`. The column `(int, Hp)` gives the class `Hp()`,
/// `SetHp(value)` and the static handle `_Hp()`.
#define DB_COLUMNS(...)                                                                                                \
public:                                                                                                                \
    using TableEntity::TableEntity;                                                                                    \
    static std::vector<Engine::ColumnSchema> Columns() {                                                               \
        return {DB_FOR_EACH(DB_COLUMN_SCHEMA, __VA_ARGS__)};                                                           \
    }                                                                                                                  \
    DB_FOR_EACH(DB_COLUMN_PROPERTY, __VA_ARGS__)

#define DB_COLUMN_SCHEMA(Kind, Name) Engine::ColumnSchema::Of<Kind>(#Name),

#define DB_COLUMN_PROPERTY(Kind, Name)                                                                                 \
    static Engine::TypedColumn<Kind>& _##Name() {                                                                      \
        return ColumnHandle<Kind, struct Name##Tag>(#Name);                                                            \
    }                                                                                                                  \
    const Kind& Name() const {                                                                                         \
        return _##Name().Get(Position());                                                                              \
    }                                                                                                                  \
    void Set##Name(Kind value) {                                                                                       \
        _##Name().Set(Position(), std::move(value));                                                                   \
    }

// A macro cannot call itself, so each step leaves the next one pending, and every rescan takes one more.
#define DB_FOR_EACH(MACRO, ...) DB_RESCAN_16(DB_STEP(MACRO, __VA_ARGS__))
#define DB_STEP(MACRO, first, ...) MACRO first __VA_OPT__(DB_NEXT_STEP DB_PARENTHESES(MACRO, __VA_ARGS__))
#define DB_NEXT_STEP() DB_STEP
#define DB_PARENTHESES ()
#define DB_RESCAN_16(...) DB_RESCAN_4(DB_RESCAN_4(DB_RESCAN_4(DB_RESCAN_4(__VA_ARGS__))))
#define DB_RESCAN_4(...) DB_RESCAN(DB_RESCAN(DB_RESCAN(DB_RESCAN(__VA_ARGS__))))
#define DB_RESCAN(...) __VA_ARGS__
