#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Calls.h"
#include "engine/ui/Look.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// Takes taps on its rectangle and on whatever takes touches below it. It darkens while it is held; when it is not
/// interactable it turns grey and still swallows touches.
class Button : public WidgetPart,
               public ILookModifier,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    Calls<>& OnClick() { return m_OnClick; }
    const Calls<>& OnClick() const { return m_OnClick; }

    /// The button's own flag.
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable) { m_IsInteractable = interactable; }

    /// It is enabled and interactable, and so is every group above it.
    bool AcceptsClicks() const;

    bool TakesTouches() const override { return true; }
    void Modify(Look& look) const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    /// From 1 while it is held down to 0 a moment after the release.
    float PressAmount() const;

    Calls<> m_OnClick;
    bool m_IsInteractable = true;
    Color m_PressedTint{0.8f, 0.8f, 0.8f};
    bool m_GreysOut = true;

    bool m_IsPressed = false;
    /// In real time.
    std::optional<double> m_ReleasedAt;
};

} // namespace Engine
