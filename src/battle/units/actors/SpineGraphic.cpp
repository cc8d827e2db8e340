/*
 * Gathers the renderers once, on creation, and passes visibility, alpha and flash on to them.
 * Renderers added later are not picked up. FlashColor animates the same flash amount that
 * SetFlashAmount sets directly.
 */
#include "battle/units/actors/SpineGraphic.h"

using Engine::Ref;
using Engine::Renderer;
using Engine::SkeletonAnimation;

void SpineGraphic::Describe(Engine::Schema<SpineGraphic>& schema) {
    schema.Field("flashStrength", &SpineGraphic::m_FlashStrength);
}

void SpineGraphic::OnCreate() {
    const std::vector<Renderer*> renderers = GetObject().GetComponentsInChildren<Renderer>();
    m_Renderers.assign(renderers.begin(), renderers.end());
}

void SpineGraphic::SetActiveRenderer(bool active) {
    for (const Ref<Renderer>& renderer : m_Renderers) {
        // A disabled skeleton would stand still, and whoever awaits its events would wait for ever.
        if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(renderer.Get())) {
            skeleton->SetHidden(!active);
        } else if (renderer) {
            // The cast fails for a plain renderer and for an empty reference alike, so the
            // reference is tested before use.
            renderer->SetEnabled(active);
        }
    }
}

void SpineGraphic::SetGraphicAlpha(float alpha) {
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(renderer.Get())) {
            skeleton->SetAlpha(alpha);
        }
    }
}

void SpineGraphic::SetFlashAmount(float amount) {
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (renderer) {
            // The strength scales the request: an amount of 1 at a strength of 0.6 reaches the
            // renderer as 0.6.
            renderer->SetFlashAmount(amount * m_FlashStrength);
        }
    }
}

void SpineGraphic::FlashColor(float flickerDuration, int flickerAmount) {
    // The former tween has to stop first, or two of them would write the flash amount by turns.
    m_FlashColorTween.Kill();
    const auto setAmount = [this](float amount) { SetFlashAmount(amount); };
    // The ramp climbs to 1, the full flash, so the completion handler is needed to bring the
    // renderers back to 0.
    m_FlashColorTween = Engine::Tween::Value(this, 0.0f, 1.0f, flickerDuration, setAmount)
                            .SetLoops(flickerAmount)
                            .OnComplete({this, &SpineGraphic::ClearFlashColor});
}
