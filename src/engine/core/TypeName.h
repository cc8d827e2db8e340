#pragma once

#include <string_view>
#include <typeinfo>

namespace Engine {

/// A class's name without its namespaces: "Button", "Variable<float>". The text lasts as long as the process.
std::string_view TypeName(const std::type_info& type);

template <class T>
std::string_view TypeName() {
    static const std::string_view name = TypeName(typeid(T));
    return name;
}

} // namespace Engine
