/*
 * Keeps the target value apart from the shown one, so that Value() answers with the goal while the
 * image is still on its way. SetValue ends a motion, AnimateTo starts one and OnFrame carries it
 * on. What is shown goes out through Show(), which fills the image and then calls the listeners.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/core/Ease.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
    schema.Required("fill", &ProgressBar::m_Fill);
    schema.Field("value", &ProgressBar::m_Value);
    schema.Field("maximum", &ProgressBar::m_Maximum);
    schema.Field("seconds", &ProgressBar::m_Seconds);
    schema.Field("onChanged", &ProgressBar::m_OnChanged);
    schema.Operation("SetValue", &ProgressBar::SetValue);
    schema.Operation("AnimateTo", &ProgressBar::AnimateTo);
}

float ProgressBar::Clamped(float value) const {
    return value > 0.0f && m_Maximum > 0.0f ? std::min(value, m_Maximum) : 0.0f;
}

void ProgressBar::SetValue(float value) {
    m_Value = Clamped(value);
    m_Motion.reset();
    Show();
}

void ProgressBar::AnimateTo(float value) {
    if (!IsActiveAndEnabled() || m_Seconds <= 0.0f) {
        SetValue(value);
    } else if (Clamped(value) != m_Value) {
        // Taken before m_Value changes, because without a motion ShownValue() is m_Value. During a
        // motion it is the point reached, so a new target does not make the bar jump.
        m_Motion = Motion{.from = ShownValue(), .shown = ShownValue()};
        m_Value = Clamped(value);
    }
}

void ProgressBar::SetMaximum(float maximum) {
    if (std::exchange(m_Maximum, maximum) != maximum) {
        SetValue(m_Value);
    }
}

void ProgressBar::OnFrame() {
    if (!m_Motion) {
        return;
    }
    m_Motion->elapsed += Time::RealDelta();
    if (m_Motion->elapsed >= m_Seconds) {
        m_Motion.reset();
    } else {
        m_Motion->shown = Lerp(m_Motion->from, m_Value, Eased(Ease::OutQuad, m_Motion->elapsed / m_Seconds));
    }
    Show();
}

void ProgressBar::OnDisable() {
    if (m_Motion) {
        SetValue(m_Value);
    }
}

void ProgressBar::Show() {
    if (m_Fill) {
        // After SetValue a maximum of 0 gives 0 / 0 here, and Image takes the NaN as 0.
        m_Fill->SetFillAmount(ShownValue() / m_Maximum);
    }
    m_OnChanged(ShownValue(), m_Maximum);
}

} // namespace Engine
