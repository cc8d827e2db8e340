#pragma once

#include "check-content/rules/tables/Cells.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

/// For the rules about the templates that rows name.
namespace CheckContent {

/// Runs the rule on the template that the cell names. A missing one is reported elsewhere.
inline void WithTemplate(const Row& row, std::string_view column, void (*rule)(const Row&, const Engine::Object&)) {
    if (const auto source = Engine::Template<>::Find(row.Get<std::string>(column))) {
        rule(row, *source);
    }
}

template <class... Parts>
bool ExpectParts(const Row& row, std::string_view column, const Engine::Object& root) {
    const auto has = [&]<class Part>(const Part* part) {
        Expect(part != nullptr, row, column, "its template lacks a {}", Engine::TypeName<Part>());
        return part != nullptr;
    };
    return (has(root.GetComponent<Parts>()) && ...);
}

} // namespace CheckContent
