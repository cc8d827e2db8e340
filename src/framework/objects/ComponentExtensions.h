#pragma once

#include "engine/scene/Component.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace ComponentExtensions {

/// Adds a component of the same class to `target` and then copies the declared fields into it, except those whose
/// template keys are in `ignoreNames`. On an active object, its create and enable callbacks run before the copying.
template <std::derived_from<Engine::Component> T>
T& Clone(const T& source, Engine::Object& target, std::initializer_list<std::string_view> ignoreNames = {}) {
    T& copy = static_cast<T&>(target.AddComponent(source.GetClass()));
    void* const to = dynamic_cast<void*>(&copy);
    void* const from = const_cast<void*>(dynamic_cast<const void*>(&source));
    for (const Engine::FieldInfo& field : source.GetClass().fields) {
        if (std::ranges::find(ignoreNames, field.name) == ignoreNames.end()) {
            field.type->assign(field.locate(to), field.locate(from));
        }
    }
    copy.SetEnabled(source.IsEnabled());
    return copy;
}

/// The same on the source's own object.
template <std::derived_from<Engine::Component> T>
T& Clone(const T& source, std::initializer_list<std::string_view> ignoreNames = {}) {
    return Clone(source, source.GetObject(), ignoreNames);
}

} // namespace ComponentExtensions
