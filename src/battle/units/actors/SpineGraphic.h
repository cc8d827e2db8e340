#pragma once

#include "battle/units/parts/IGraphic.h"
#include "engine/animation/Skeleton.h"
#include "engine/tween/Tween.h"

/// The graphic part of an actor that is drawn by skeletons. It governs the renderers that are on and below its object
/// when that is created.
class SpineGraphic final : public Engine::Component, public IGraphic {
public:
    static void Describe(Engine::Schema<SpineGraphic>& schema);

    void SetActiveRenderer(bool active) override;

    /// Of the skeletons alone.
    void SetGraphicAlpha(float alpha) override;

    void SetFlashAmount(float amount) override;
    void FlashColor(float flickerDuration, int flickerAmount) override;
    void ClearFlashColor() override { SetFlashAmount(0.0f); }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    /// Below 1, whoever is struck without a break can still be made out.
    float m_FlashStrength = 1.0f;
    Engine::Tween m_FlashColorTween;
};
