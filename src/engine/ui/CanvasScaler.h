#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class ScreenMatchMode {
    /// Keeps the reference width at a match of 0 and the reference height at 1.
    MatchWidthOrHeight,
    /// The canvas is never smaller than the reference.
    Expand,
    /// The canvas is never larger than the reference.
    Shrink,
};
BOOST_DESCRIBE_ENUM(ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)

/// Decides how many canvas pixels the screen canvas on its object has. A canvas without one expands 1080 x 1920.
class CanvasScaler final : public Component {
public:
    static void Describe(Schema<CanvasScaler>& schema);

    ScreenMatchMode MatchMode() const { return m_MatchMode; }
    void SetMatchMode(ScreenMatchMode mode) { m_MatchMode = mode; }

    float Match() const { return m_Match; }
    void SetMatch(float match) { m_Match = Clamp01(match); }

    /// The length of one canvas pixel in a view of this size. `scaler` may be null.
    static float PixelSize(const CanvasScaler* scaler, Vec2 viewSize);

private:
    static constexpr Vec2 DefaultReferenceSize{1080.0f, 1920.0f};

    void OnValidate() const override;

    Vec2 m_ReferenceSize = DefaultReferenceSize;
    ScreenMatchMode m_MatchMode = ScreenMatchMode::Expand;
    float m_Match = 0.0f;
};

} // namespace Engine
