#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace Engine {

/// Keeps a stereo mix below full scale. It turns the whole mix down at once for a peak and lets it swell back, which is
/// far less noticeable than clipping. A mix that stays below the ceiling passes untouched.
class Limiter {
public:
    static constexpr float Ceiling = 0.95f;

    explicit Limiter(int rate) : m_Recovery(1.0f / (RecoverySeconds * static_cast<float>(rate))) {}

    /// Left and right in turn.
    void Apply(std::span<float> samples) {
        for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
            const float peak = std::max({std::abs(samples[left]), std::abs(samples[left + 1]), Ceiling});
            m_Gain = std::min(m_Gain + m_Recovery, Ceiling / peak);
            samples[left] *= m_Gain;
            samples[left + 1] *= m_Gain;
        }
    }

private:
    /// From silence to the full level.
    static constexpr float RecoverySeconds = 0.5f;

    float m_Recovery;
    float m_Gain = 1.0f;
};

} // namespace Engine
