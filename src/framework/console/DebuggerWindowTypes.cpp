/*
 * Keeps the window classes in toolbar order by inserting each at its place as it is added.
 */
#include "framework/console/DebuggerWindowTypes.h"

#include "framework/console/LogWindow.h"

#include <algorithm>

namespace Core {

DebuggerWindowTypes::DebuggerWindowTypes() {
    Add<LogWindow>();
}

// With 10 and 30 placed, 20 goes between them. An equal priority goes after those already there,
// and 0 matches nothing, so the search yields the end.
void DebuggerWindowTypes::Place(const Type& type) {
    const auto comesLater = [priority = type.attribute.Priority](const Type& placed) {
        return priority != 0 && placed.attribute.Priority > priority;
    };
    m_Types.insert(std::ranges::find_if(m_Types, comesLater), type);
}

} // namespace Core
