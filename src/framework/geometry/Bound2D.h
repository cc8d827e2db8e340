#pragma once

#include "engine/core/Math.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Core {

/// An area of the map, or the bound of a unit's movement. The offsets move the centre by half their size, and neither
/// the edges nor `Contains`.
struct Bound2D {
    static void Describe(Engine::Schema<Bound2D>& schema);

    static const Bound2D zero;

    float Width() const { return XHigh - XLow; }
    float Height() const { return YHigh - YLow; }

    Engine::Vec2 Center() const { return {CenterX(), CenterY()}; }
    float CenterX() const { return (XLow + XHigh + XOffset) * 0.5f; }
    float CenterY() const { return (YLow + YHigh + YOffset) * 0.5f; }

    float MidLeftX() const { return CenterX() - Width() * 0.5f; }
    float MidLeftY() const { return CenterY(); }
    float MidRightX() const { return CenterX() + Width() * 0.5f; }
    float MidRightY() const { return CenterY(); }
    float MidTopX() const { return CenterX(); }
    float MidTopY() const { return CenterY() + Height() * 0.5f; }
    float MidBotX() const { return CenterX(); }
    float MidBotY() const { return CenterY() - Height() * 0.5f; }

    /// The edges are inside.
    bool Contains(Engine::Vec2 position) const { return Engine::Rect{{XLow, YLow}, {XHigh, YHigh}}.Contains(position); }

    /// Here the edges count from the centre: a point between them, plus the centre.
    Engine::Vec2 RandomPointInBound2D() const;

    friend bool operator==(const Bound2D&, const Bound2D&) = default;

    float XLow = 0.0f;
    float XHigh = 0.0f;
    float YLow = 0.0f;
    float YHigh = 0.0f;
    float XOffset = 0.0f;
    float YOffset = 0.0f;
};

inline constexpr Bound2D Bound2D::zero{};

} // namespace Core
