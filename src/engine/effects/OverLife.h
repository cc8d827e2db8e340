#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

namespace Engine {

class Json;
struct FieldContext;

/// A field that is one number, or `[min, max]` to draw from.
struct RandomRange {
    void Read(const Json& json, const FieldContext& context);

    float Draw(RandomSource& random) const { return random.Range(min, max); }

    float min = 0.0f;
    float max = 0.0f;
};

/// The value at a fraction of the way along evenly spaced ones, of which there is at least one.
template <class T>
T ValueOverLife(const std::vector<T>& values, float fraction) {
    const float place = Clamp01(fraction) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

} // namespace Engine
