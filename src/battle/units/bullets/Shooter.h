#pragma once

#include "battle/units/bullets/Bullet2D.h"

/// What a component mixes in to launch bullets.
class Shooter {
public:
    static void Describe(Engine::Schema<Shooter>& schema);

    /// Without one, nothing is fired.
    const Engine::Template<Bullet2D>& BulletPrefab() const { return m_BulletPrefab; }

protected:
    /// In the world.
    struct Shot {
        Engine::Vec2 position{0.0f};
        float rotation = 0.0f;
        Engine::Ref<Engine::Object> target;
        Engine::Vec2 targetPosition{0.0f};
    };

    ~Shooter() = default;

    bool HasFirePoint() const { return static_cast<bool>(m_FirePoint); }

    /// Along the fire point's x axis, which turns round with a mirrored picture.
    Shot ShotFromFirePoint() const;

    /// The bullet comes from the caster's pool if it has one, and carries a snapshot of the dealer's blow.
    void Launch(Actor& caster, const DamageDealer& dealer, const Shot& shot) const;

private:
    Engine::LayerMask m_TargetLayerMask;
    Engine::Template<Bullet2D> m_BulletPrefab;
    Engine::Ref<Engine::Object> m_FirePoint;
};
