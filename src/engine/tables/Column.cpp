/*
 * Holds the cells of each column kind and fills them from JSON. A table adds an empty cell to
 * every column for each row, then has the last cell read, so a cell's index is its row's position.
 */
#include "engine/tables/Column.h"

#include "engine/assets/Json.h"
#include "engine/tables/TableRepository.h"

namespace Engine {
namespace {

template <class T>
void ReadCell(const Json& json, T& value) {
    json.Get(value);
}

template <class T>
void ReadCell(const Json& json, std::vector<T>& list) {
    for (const Json& item : json.Items()) {
        // The element is added first and then read in place.
        item.Get(list.emplace_back());
    }
}

} // namespace

Identifier Column::Id() const {
    return m_Table.Id().Child(m_Name);
}

bool Column::IsDeleted() const {
    return m_Table.IsDeleted();
}

void Column::FailOnKind(std::string_view wanted) const {
    Fail(R"({}: the column "{}" holds {}, not {})", m_Table.File(), m_Name, Kind(), wanted);
}

template <CellValue T>
const T& TypedColumn<T>::Get(int position) const {
    // `RowAt` is there for its range check, as the deque itself has none.
    return m_Cells[GetTable().RowAt(position).Position()];
}

template <CellValue T>
void TypedColumn<T>::Set(int position, T value) {
    // Throws for a bad position before any cell changes.
    Row& row = GetTable().RowAt(position);
    m_Cells[position] = std::move(value);
    TableRepository::Get().Events().cellChanged(row, *this);
}

template <CellValue T>
std::string_view TypedColumn<T>::Kind() const {
    return CellKind<T>;
}

template <CellValue T>
void TypedColumn<T>::AddCell() {
    m_Cells.emplace_back();
}

template <CellValue T>
void TypedColumn<T>::ReadLastCell(const Json& json) {
    ReadCell(json, m_Cells.back());
}

// The member bodies are visible only here, so a new `CellKind` also needs its line in this list.
template class TypedColumn<int>;
template class TypedColumn<float>;
template class TypedColumn<double>;
template class TypedColumn<bool>;
template class TypedColumn<std::string>;
template class TypedColumn<std::vector<std::string>>;
template class TypedColumn<std::vector<int>>;
template class TypedColumn<std::vector<float>>;

} // namespace Engine
