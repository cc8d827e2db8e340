/*
 * Gives rows their identity and words their errors, which start with the table's file and the
 * row's position.
 */
#include "engine/tables/Row.h"

#include "engine/tables/TableRepository.h"

namespace Engine {

// The new-row mark makes `Table::Append` send `rowCreated`.
Row::Row(Table& table) : m_Table(table), m_Id(TableRepository::Get().NewIdentifier()), m_IsNew(true) {}

std::string Row::Place(std::string_view column) const {
    return fmt::format("{}: rows/{}{}{}", m_Table.File(), m_Position, column.empty() ? "" : "/", column);
}

Column& Row::ColumnNamed(std::string_view name) const {
    Column* column = m_Table.FindColumn(name);
    if (!column) {
        Fail(R"({}: there is no column "{}")", Place(), name);
    }
    return *column;
}

void Row::FailOnClass(std::string_view wanted) const {
    // `typeid` on the object names its actual class, not `Row`.
    Fail("{}: the row is a {}, not a {}", Place(), TypeName(typeid(*this)), wanted);
}

} // namespace Engine
