/*
 * Derives integers, floats and points from a single stream: each draw goes through `NextBits`, so
 * a source that overrides it steers them all.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {

int RandomSource::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // The upper half of the 64-bit product scales the draw to the span: a draw of 2^31 with a span
    // of 10 gives 5.
    const auto offset = static_cast<std::int64_t>(NextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomSource::Range(float min, float max) {
    const double value = min + (static_cast<double>(max) - min) * Value();
    // Rounding to float may step past an end, and the ends may be reversed.
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, so 1 itself can come out.
    constexpr std::uint32_t largest = (1u << 24) - 1;
    return static_cast<float>(NextBits() >> 8) / static_cast<float>(largest);
}

Vec2 RandomSource::InsideUnitCircle() {
    const Vec2 direction = DirectionOf(Range(0.0f, 360.0f));
    // Without the square root the points would crowd around the centre.
    return direction * std::sqrt(Value());
}

// SplitMix64.
std::uint32_t RandomSource::NextBits() {
    m_State += 0x9e3779b97f4a7c15u;
    std::uint64_t bits = m_State;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111ebu;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

} // namespace Engine
