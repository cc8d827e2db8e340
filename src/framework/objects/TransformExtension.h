#pragma once

#include "engine/scene/Object.h"

#include <string_view>

namespace TransformExtension {

/// These two take the direct children, the last one first.
void DisableChildren(Engine::Object& object);
void DestroyChildren(Engine::Object& object);

/// Destroys whatever lies below the object, active or not, and whose name is `name` or, unless `exact`, contains it.
void DestroyChildren(Engine::Object& object, std::string_view name, bool exact);

/// The child at a path such as "a/b". A missing one is null, or else a new direct child with the whole path as its
/// name.
Engine::Object* GetChildByName(Engine::Object& object, std::string_view name, bool canCreateIfNull);

/// Puts the object at the parent's origin, unscaled.
void SetParentUI(Engine::Object& object, Engine::Object& parent);

/// Sets the local rotation so that the x axis, or the y axis, points at the target.
void LookAtAxisX2D(Engine::Object& object, Engine::Vec2 targetPosition);
void LookAtAxisX2D(Engine::Object& object, const Engine::Object& target);
void LookAtAxisY2D(Engine::Object& object, Engine::Vec2 targetPosition);
void LookAtAxisY2D(Engine::Object& object, const Engine::Object& target);

/// Sets the world rotation so that the x axis points along `forward`.
void LookAt2D(Engine::Object& object, Engine::Vec2 forward);

/// The box in the world around every renderer on the object and its active descendants. An `Error` without any.
Engine::Rect CombineBounds(const Engine::Object& object);

} // namespace TransformExtension
