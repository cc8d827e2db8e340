#pragma once

#include "engine/scene/Component.h"

/// The `T` on the component's object or the nearest above it, unless its template has chosen one. An `Error` when there
/// is neither. It works on a template too.
template <class T>
T& Nearest(const Engine::Component& from, const Engine::Ref<T>& chosen = nullptr) {
    T* found = chosen ? chosen.Get() : from.GetObject().GetComponentInParent<T>();
    if (!found) {
        Engine::Fail("there is no {} on or above {}", Engine::TypeName<T>(), from.GetObject().Path());
    }
    return *found;
}
