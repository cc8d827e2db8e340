#pragma once

#include "engine/core/Math.h"
#include "engine/scene/schema/ClassInfo.h"

namespace Engine {

/// Where a widget hangs in its parent, as fractions of the parent's size from the bottom left. An axis on which the two
/// differ is stretched. A template gives a name ("top", "bottomLeft", "stretch", "stretchTop"), `[x, y]` or
/// `[minX, minY, maxX, maxY]`.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors At(Vec2 point) { return {point, point}; }
    static Anchors Stretch() { return {Vec2(0.0f), Vec2(1.0f)}; }

    /// Axis 0 is x and axis 1 is y.
    bool Stretches(int axis) const { return min[axis] != max[axis]; }
    Vec2 Center() const { return (min + max) * 0.5f; }

    void Read(const Json& json, const FieldContext& context);

    friend bool operator==(const Anchors&, const Anchors&) = default;
};

/// A point of a rectangle, as fractions of its size from the bottom left. A template gives a name ("center", "top",
/// "bottomLeft") or `[x, y]`.
struct Alignment {
    Vec2 fraction{0.5f};

    void Read(const Json& json, const FieldContext& context);
};

/// Room inside the four edges of a rectangle. A template gives one number, `[horizontal, vertical]` or
/// `[left, top, right, bottom]`.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    /// The room that they take on each axis.
    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }

    void Read(const Json& json, const FieldContext& context);
};

} // namespace Engine
