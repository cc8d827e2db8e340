#pragma once

#include "battle/units/bullets/Barrage.h"
#include "battle/units/skills/steps/AttackTask.h"

/// An attack with bullets. It does not stop the caster.
class ShotTask : public AttackTask {
public:
    static void Describe(Engine::Schema<ShotTask>& schema);

private:
    void OnBegin() final;
    void OnAttack() final;

    /// Whether the caster turns to its target as the step begins.
    bool m_LootAtTarget = true;
    Engine::Calls<> m_OnSpawnBullet;
};

/// One bullet at the caster's current target, or without one at the world's origin. It carries the final "Damage".
class RangeTask final : public ShotTask, public Shooter {
public:
    static void Describe(Engine::Schema<RangeTask>& schema);

private:
    void OnValidate() const override;
    void OnStart() override;
    void Attack() override;

    /// The least and the most degrees that are added to the fire point's rotation.
    Engine::Vec2 m_NoiseAngle{0.0f};
};

/// A barrage from the fire point at the caster's current target, or else from the sky at random points of the
/// battlefield. Its bullets carry the amount that the template gives.
class RangeRandomPosition final : public ShotTask, public Barrage {
public:
    static void Describe(Engine::Schema<RangeRandomPosition>& schema);

    void Run() override;

private:
    void OnValidate() const override;
    void Attack() override { StartRoutine(FireBarrage(Caster(), m_DamageDealer)); }
    std::optional<Engine::Vec2> AimPoint() const override;
};
