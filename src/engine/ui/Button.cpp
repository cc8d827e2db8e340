/*
 * Turns pointer events into a click and a tint. Press and release set the state from which
 * PressAmount works out how far the tint shows, and Modify puts it into the look that is passed
 * down. Whether clicks are accepted is asked at the press and again at the click.
 */
#include "engine/ui/Button.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {

/// Long enough for a tap within one frame to show.
constexpr float ReleaseSeconds = 0.12f;

} // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<Component>();
    schema.Field("onClick", &Button::m_OnClick);
    schema.Field("interactable", &Button::m_IsInteractable);
    schema.Field("pressedTint", &Button::m_PressedTint);
    schema.Field("greysOut", &Button::m_GreysOut);
    schema.Operation("SetInteractable", &Button::SetInteractable);
}

bool Button::AcceptsClicks() const {
    return m_IsInteractable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(GetObject());
}

void Button::Modify(Look& look) const {
    look.isGrey = look.isGrey || (m_GreysOut && !m_IsInteractable);
    look.tint = look.tint * Lerp(Color::White(), m_PressedTint, PressAmount());
}

float Button::PressAmount() const {
    if (m_IsPressed) {
        return 1.0f;
    }
    // Falls evenly after the release: 0.03 s later it is 1 - 0.03 / 0.12 = 0.75. The clamp holds
    // it at 0 afterwards, so the old time can stay.
    return m_ReleasedAt ? Clamp01(1.0f - static_cast<float>(Time::RealElapsed() - *m_ReleasedAt) / ReleaseSeconds)
                        : 0.0f;
}

void Button::OnPointerDown(const PointerEvent&) {
    m_IsPressed = AcceptsClicks();
}

void Button::OnPointerUp(const PointerEvent&) {
    // A press that was not accepted leaves no release time, and so no fade.
    if (std::exchange(m_IsPressed, false)) {
        m_ReleasedAt = Time::RealElapsed();
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (AcceptsClicks()) {
        m_OnClick();
    }
}

} // namespace Engine
