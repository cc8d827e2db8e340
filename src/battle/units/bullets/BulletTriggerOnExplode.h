#pragma once

#include "battle/units/bullets/Bullet2D.h"

/// An explosion around the bullet beside it, with the final "Damage" of that bullet's owner and the camera's first
/// shake.
class BulletTriggerOnExplode final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BulletTriggerOnExplode>& schema);

    /// For a template to bind to the bullet's hit or arrival.
    void OnTrigger();

private:
    void OnValidate() const override;

    Engine::LayerMask m_TargetLayerMask;
    DamageDealer m_DamageDealer;
    int m_TargetNumber = 5;
    float m_Radius = 0.0f;
};
