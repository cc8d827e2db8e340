#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace Engine {
namespace {

/// A sweep takes one or two advances, and a dozen when it grazes a circle.
constexpr int MostAdvances = 32;

class Hull {
public:
    explicit Hull(const Shape& shape) : m_Count(shape.cornerCount) {
        std::ranges::transform(shape.corners, m_Corners.begin(), [](Vec2 at) { return b2Vec2(at.x, at.y); });
    }

    void Fill(b2DistanceProxy& proxy) const { proxy.Set(m_Corners.data(), m_Count, 0.0f); }

private:
    std::array<b2Vec2, 4> m_Corners;
    int m_Count;
};

struct Gap {
    /// Not above 0 when the shapes overlap.
    float width = 0.0f;

    /// The unit vector from the first shape to the second, and the second's nearest point.
    Vec2 normal{0.0f};
    Vec2 point{0.0f};
};

/// With the first shape moved by `offset`.
Gap Measure(const Shape& first, Vec2 offset, const Shape& second) {
    const Hull firstHull(first);
    const Hull secondHull(second);
    b2DistanceInput input;
    firstHull.Fill(input.proxyA);
    secondHull.Fill(input.proxyB);
    input.transformA.SetIdentity();
    input.transformA.p.Set(offset.x, offset.y);
    input.transformB.SetIdentity();
    input.useRadii = false;

    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);

    const Vec2 onSecond(output.pointB.x, output.pointB.y);
    const Vec2 normal = Normalized(onSecond - Vec2(output.pointA.x, output.pointA.y));
    return {output.distance - first.radius - second.radius, normal,
            onSecond - normal * std::min(second.radius, output.distance)};
}

} // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    return {{center}, 1, std::max(radius, 0.0f)};
}

Shape Shape::Box(const Rect& rect, const Affine& transform) {
    return {{transform.Point(rect.min), transform.Point({rect.max.x, rect.min.y}), transform.Point(rect.max),
             transform.Point({rect.min.x, rect.max.y})},
            4};
}

Rect Shape::Bounds() const {
    Rect bounds{corners[0], corners[0]};
    for (int index = 1; index < cornerCount; ++index) {
        const Vec2 corner = corners[static_cast<std::size_t>(index)];
        bounds = {{std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)},
                  {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)}};
    }
    return {bounds.min - radius, bounds.max + radius};
}

Shape Shape::MovedBy(Vec2 offset) const {
    Shape moved = *this;
    for (Vec2& corner : moved.corners) {
        corner += offset;
    }
    return moved;
}

bool Shape::IsFinite() const {
    const Vec2 sum = corners[0] + corners[1] + corners[2] + corners[3];
    return std::isfinite(sum.x + sum.y + radius);
}

bool Overlap(const Shape& first, const Shape& second) {
    return Measure(first, Vec2(0.0f), second).width <= Shape::Skin;
}

// Box2D's own casts miss a shape that they start inside and stop short by its polygon skin. Both shapes are convex, so
// advancing by the gap over the closing speed never passes the first touch.
std::optional<Impact> Sweep(const Shape& moving, Vec2 direction, float distance, const Shape& fixed) {
    float travelled = 0.0f;
    for (int advance = 0; advance < MostAdvances; ++advance) {
        const Gap gap = Measure(moving, direction * travelled, fixed);
        if (gap.width <= Shape::Skin) {
            return Impact{travelled, gap.point};
        }
        const float closingSpeed = Dot(gap.normal, direction);
        if (gap.width - Shape::Skin > closingSpeed * (distance - travelled)) {
            break;
        }
        travelled = std::min(travelled + gap.width / closingSpeed, distance);
    }
    return std::nullopt;
}

} // namespace Engine
