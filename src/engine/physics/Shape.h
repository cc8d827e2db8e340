#pragma once

#include "engine/core/Math.h"

#include <array>
#include <optional>

namespace Engine {

/// A point, circle or box in the world: one corner or four, grown by a radius.
struct Shape {
    /// Shapes that are this close touch.
    static constexpr float Skin = 1e-4f;

    static Shape Circle(Vec2 center, float radius);
    static Shape Point(Vec2 point) { return Circle(point, 0.0f); }
    static Shape Box(const Rect& rect, const Affine& transform = {});

    Vec2 Center() const { return cornerCount == 1 ? corners[0] : (corners[0] + corners[2]) * 0.5f; }
    Rect Bounds() const;
    Shape MovedBy(Vec2 offset) const;

    /// False after arithmetic on NaN or infinity. Such a shape must be kept from the tests below.
    bool IsFinite() const;

    std::array<Vec2, 4> corners{};
    int cornerCount = 1;
    float radius = 0.0f;
};

bool Overlap(const Shape& first, const Shape& second);

struct Impact {
    float distance = 0.0f;
    Vec2 point{0.0f};
};

/// Where `moving` first touches `fixed` on its way along a unit vector; at distance 0 if it does from the start.
std::optional<Impact> Sweep(const Shape& moving, Vec2 direction, float distance, const Shape& fixed);

} // namespace Engine
