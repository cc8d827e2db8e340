#pragma once

#include <string_view>

namespace Core {

/// A range of values, with its weight among other ranges.
class WeightDistribution {
public:
    WeightDistribution(float from, float to, float weight) : m_Min(from), m_Max(to), m_Weight(weight) {}

    /// Reads "(min;max;weight)". A piece that is no number counts as 0; fewer than three pieces are an `Error`.
    explicit WeightDistribution(std::string_view value);

    float Min() const { return m_Min; }
    float Max() const { return m_Max; }

    float Weight() const { return m_Weight; }
    void SetWeight(float weight) { m_Weight = weight; }

private:
    float m_Min = 0.0f;
    float m_Max = 0.0f;
    float m_Weight = 0.0f;
};

} // namespace Core
