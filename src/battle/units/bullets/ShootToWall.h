#pragma once

#include "battle/units/bullets/Barrage.h"

/// A barrage at the fence's segment on the caster's lane, or without one at the world's origin. Its bullets carry the
/// amount that the template gives.
class ShootToWall final : public Engine::Component, public Barrage {
public:
    static void Describe(Engine::Schema<ShootToWall>& schema);

    /// For a template to bind, as a rule to a step's event.
    void OnShoot() { StartRoutine(FireBarrage(m_Caster, m_DamageDealer)); }

private:
    void OnValidate() const override;
    void OnCreate() override;
    std::optional<Engine::Vec2> AimPoint() const override;

    Engine::Ref<Actor> m_Caster;
    DamageDealer m_DamageDealer;
    ActorVariable* m_FenceActor = nullptr;
};
