#pragma once

#include "engine/scene/Calls.h"
#include "engine/ui/Image.h"

namespace Engine {

/// Shows a value against a maximum as the fill amount of an image. It moves in real time.
class ProgressBar final : public Component {
public:
    static void Describe(Schema<ProgressBar>& schema);

    /// The value that it shows or is moving to.
    float Value() const { return m_Value; }

    /// What it shows at this moment.
    float ShownValue() const { return m_Motion ? m_Motion->shown : m_Value; }

    /// At once. The value is clamped between 0 and the maximum, and NaN is 0.
    void SetValue(float value);

    /// From what it shows now. A bar that is not active and enabled jumps there.
    void AnimateTo(float value);
    bool IsAnimating() const { return m_Motion.has_value(); }

    /// 1 at first, for a value that is a fraction. With a maximum of 0 the bar is empty.
    float Maximum() const { return m_Maximum; }
    void SetMaximum(float maximum);

    /// Gives the shown value and the maximum, at the start and whenever they are set or move.
    Calls<float, float>& OnChanged() { return m_OnChanged; }

private:
    struct Motion {
        float from = 0.0f;
        float shown = 0.0f;
        float elapsed = 0.0f;
    };

    void OnStart() override { Show(); }
    void OnFrame() override;
    void OnDisable() override;

    float Clamped(float value) const;
    void Show();

    Ref<Image> m_Fill;
    float m_Value = 0.0f;
    float m_Maximum = 1.0f;
    float m_Seconds = 0.25f;
    Calls<float, float> m_OnChanged;

    std::optional<Motion> m_Motion;
};

} // namespace Engine
