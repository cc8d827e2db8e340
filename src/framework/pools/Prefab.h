#pragma once

#include "engine/scene/Template.h"

#include <type_traits>

namespace Core {

/// The object or component class that a `Prefab` leads to.
template <class Handle>
using PrefabTarget = std::remove_cvref_t<decltype(*std::declval<const Handle&>())>;

/// What can be cloned: a `Template`, a `Ref` or a pointer, to an object or to one of its components. It may be none.
template <class Handle>
concept Prefab =
    std::same_as<PrefabTarget<Handle>, Engine::Object> || std::derived_from<PrefabTarget<Handle>, Engine::Component>;

/// The object to clone, or null.
template <Prefab Handle>
const Engine::Object* ObjectOf(const Handle& prefab) {
    if constexpr (std::same_as<PrefabTarget<Handle>, Engine::Object>) {
        return prefab ? &*prefab : nullptr;
    } else {
        return prefab ? &prefab->GetObject() : nullptr;
    }
}

/// What the handle leads to, in a clone of its prefab; null for no clone.
template <Prefab Handle>
PrefabTarget<Handle>* CloneAs(Engine::Object* clone) {
    if constexpr (std::same_as<PrefabTarget<Handle>, Engine::Object>) {
        return clone;
    } else {
        return clone ? &clone->RequireComponent<PrefabTarget<Handle>>() : nullptr;
    }
}

/// A pose under `parent`: a local one, or one in the world when `worldPositionStays`.
Engine::Placement PlacementUnder(Engine::Object* parent, Engine::Vec2 position, float rotation, Engine::Vec2 scale,
                                 bool worldPositionStays);

} // namespace Core
