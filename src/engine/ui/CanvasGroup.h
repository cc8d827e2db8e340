#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Look.h"

namespace Engine {

/// Fades its object and all below it, and decides whether they take touches.
class CanvasGroup final : public Component, public ILookModifier {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    /// False when an enabled group on the object or above it is not interactable.
    static bool AllowInteraction(const Object& object);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = Clamp01(alpha); }

    /// When off, touches pass through to whatever lies behind.
    bool BlocksTouches() const { return m_BlocksTouches; }
    void SetBlocksTouches(bool blocks) { m_BlocksTouches = blocks; }

    /// When off, buttons and scroll views swallow touches and do nothing.
    bool IsInteractable() const { return m_IsInteractable; }
    void SetInteractable(bool interactable) { m_IsInteractable = interactable; }

    void Modify(Look& look) const override;

private:
    float m_Alpha = 1.0f;
    bool m_BlocksTouches = true;
    bool m_IsInteractable = true;
};

} // namespace Engine
