#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

class Object;

/// Where a clone is put, before any of its callbacks. What is left out is as in the template:
/// `{.parent = &list}`, `{.position = muzzle}`.
struct Placement {
    /// Null is the top of the active scene.
    Object* parent = nullptr;

    /// In the world. They hold over their local counterparts.
    std::optional<Vec2> position;
    std::optional<float> rotation;

    std::optional<Vec2> localPosition;
    std::optional<float> localRotation;
    std::optional<Vec2> localScale;

    /// False makes an inactive clone, to be set up before its create and enable callbacks.
    std::optional<bool> active;

    /// Sets the parts of the pose that are given, on an object that is already under its parent.
    void ApplyPose(Object& object) const;
};

} // namespace Engine
