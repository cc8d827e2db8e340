/*
 * Words the error for a parameter that `Get` could not read.
 */
#include "framework/views/ViewParameters.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace Core {
namespace {

std::string_view NameOf(const std::type_info& type) {
    return type == typeid(std::string) ? "text" : Engine::TypeName(type);
}

} // namespace

void ViewParameters::FailToGet(int index, const std::type_info& wanted) const {
    // `Has` comes first because `HeldAt` does not check its index: asking for parameter 1 of a
    // single value reports "none".
    const std::string_view given = Has(index) ? NameOf(HeldAt(index).type()) : "none";
    Engine::Fail("{} wants {} as its parameter {}, but was given {}", m_ViewName, NameOf(wanted), index, given);
}

} // namespace Core
