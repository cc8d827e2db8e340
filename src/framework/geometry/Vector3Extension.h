#pragma once

#include "engine/core/Math.h"

namespace Vector3Extension {

/// `epsilon` bounds the squared distance: 0.0001 means within 0.01.
inline bool Compare(Engine::Vec2 a, Engine::Vec2 b, double epsilon) {
    return Engine::Dot(a - b, a - b) <= epsilon;
}

/// On both axes.
inline bool IsGreaterOrEqual(Engine::Vec2 local, Engine::Vec2 other) {
    return local.x >= other.x && local.y >= other.y;
}

inline bool IsLesserOrEqual(Engine::Vec2 local, Engine::Vec2 other) {
    return IsGreaterOrEqual(other, local);
}

} // namespace Vector3Extension
