#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

/// Space is y-up, and angles are degrees, anticlockwise.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Reference pixels in a world unit: the 1080 x 1920 screen is 10.8 x 19.2 units.
constexpr float PixelsPerUnit = 100.0f;

constexpr float Pi = 3.14159265358979323846f;

constexpr float ToRadians(float degrees) {
    return degrees * (Pi / 180.0f);
}

constexpr float ToDegrees(float radians) {
    return radians * (180.0f / Pi);
}

/// NaN counts as 0.
constexpr float Clamp01(float value) {
    return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Cuts toward zero, saturates at the type's ends and reads NaN as 0, where a plain cast would be undefined.
template <class Integer = int>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return value == value ? static_cast<Integer>(value) : 0;
}

/// Halves go to the even integer.
inline int RoundToInt(double value) {
    return Truncate(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return Truncate(std::floor(value));
}

inline int CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

/// Equal but for the last digit or so.
inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(tolerance, 8.0f * std::numeric_limits<float>::min());
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vec2 vector) {
    return std::sqrt(Dot(vector, vector));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

/// A vector too short to have a direction gives zero.
inline Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vec2(0.0f);
}

/// The unit vector at an angle from the x axis.
inline Vec2 DirectionOf(float degrees) {
    // Both from one reduction of the angle, to the bit what `std::cos` and `std::sin` give.
    float sine = 0.0f;
    float cosine = 0.0f;
    ::sincosf(ToRadians(degrees), &sine, &cosine);
    return {cosine, sine};
}

inline float AngleOf(Vec2 direction) {
    return ToDegrees(std::atan2(direction.y, direction.x));
}

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

    /// The point at these fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        return {{std::fmax(min.x, other.min.x), std::fmax(min.y, other.min.y)},
                {std::fmin(max.x, other.max.x), std::fmin(max.y, other.max.y)}};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A 2D affine transform, held as the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1.0f, 0.0f};
    Vec2 y{0.0f, 1.0f};
    Vec2 origin{0.0f};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees = 0.0f, Vec2 scale = Vec2(1.0f)) {
        const Vec2 axis = degrees == 0.0f ? Vec2(1.0f, 0.0f) : DirectionOf(degrees);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }

    /// The upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::FromCenter(Point(rect.Center()), {std::fabs(x.x * size.x) + std::fabs(y.x * size.y),
                                                       std::fabs(x.y * size.x) + std::fabs(y.y * size.y)});
    }

    /// Negative when the transform mirrors.
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A collapsed transform has no inverse; its "inverse" sends every point to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (!std::isnormal(determinant)) {
            return {Vec2(0.0f), Vec2(0.0f), Vec2(0.0f)};
        }
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// `inner` is applied first.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Vector(inner.x), outer.Vector(inner.y), outer.Point(inner.origin)};
    }

    friend bool operator==(const Affine&, const Affine&) = default;
};

} // namespace Engine
