#pragma once

#include "battle/units/parts/ActorPart.h"

/// An actor's picture as a whole.
class IGraphic : public ActorPart {
public:
    /// A hidden picture goes on animating.
    virtual void SetActiveRenderer(bool active) = 0;
    virtual void SetGraphicAlpha(float alpha) = 0;

    /// From 0, the normal look, to 1, all white.
    virtual void SetFlashAmount(float amount) = 0;

    /// Turns white over `flickerDuration` seconds of game time, `flickerAmount` times in a row, and then looks normal
    /// again. It replaces a running flash.
    virtual void FlashColor(float flickerDuration, int flickerAmount) = 0;
    virtual void ClearFlashColor() = 0;
};
