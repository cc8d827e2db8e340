#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"

namespace Engine {

/// One kind of shake, which fades from its full strength to nothing.
class ShakePreset final : public DataAsset {
public:
    static void Describe(Schema<ShakePreset>& schema);

    /// The furthest throw on each axis, in world units.
    Vec2 Strength() const { return m_Strength; }

    /// In real seconds, so that a pause never leaves the view askew.
    float Duration() const { return m_Duration; }

    /// Throws a second.
    float Frequency() const { return m_Frequency; }

private:
    void OnLoad() override;

    Vec2 m_Strength{0.2f};
    float m_Duration = 0.3f;
    float m_Frequency = 30.0f;
};

/// Shakes the picture of the camera on or below its object. No object moves, and the interface stands still.
class CameraShake final : public Component {
public:
    static void Describe(Schema<CameraShake>& schema);

    /// Shakes do not add up: at each moment the strongest one shows.
    void Shake(const ShakePreset& preset);

    /// An index outside the list of presets is an `Error`.
    void Shake(int presetIndex);

    bool IsShaking() const { return !m_Running.empty(); }

private:
    struct Running {
        Vec2 Strength() const;

        const ShakePreset* preset = nullptr;
        float age = 0.0f;
    };

    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    Vec2 Swing(float throws);
    void Stop();
    void SetOffset(Vec2 offset) const;

    std::vector<const ShakePreset*> m_Presets;
    std::vector<Running> m_Running;
    RandomSource m_Random;
    /// The throw under way, in fractions of the strength. At 1 the next one is due.
    Vec2 m_From{0.0f};
    Vec2 m_To{0.0f};
    float m_Progress = 1.0f;
};

} // namespace Engine
