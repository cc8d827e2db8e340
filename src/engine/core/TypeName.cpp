/*
 * Makes a short readable name from a type's symbol and keeps it, so that each type is demangled
 * once.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

std::string Demangle(const char* symbol) {
    // The demangler allocates with `malloc`, hence `free`. When it fails it returns null, and the
    // symbol itself serves as the name.
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return text ? text.get() : symbol;
}

std::string WithoutScopes(const std::string& name) {
    // Searching backwards from the first `<` leaves scopes within template arguments alone:
    // "Engine::Variable<Engine::Color>" becomes "Variable<Engine::Color>".
    const std::size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

} // namespace

std::string_view TypeName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        entry->second = WithoutScopes(Demangle(type.name()));
    }
    // A rehash does not move the map's elements, so views handed out earlier stay valid.
    return entry->second;
}

} // namespace Engine
