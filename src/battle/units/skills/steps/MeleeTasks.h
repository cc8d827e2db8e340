#pragma once

#include "battle/units/skills/steps/AttackTask.h"
#include "engine/physics/Physics.h"

/// An attack on what stands ahead of the caster. Its blows are the caster's base "Damage", so no modifier counts.
class SweepTask : public AttackTask {
public:
    static void Describe(Engine::Schema<SweepTask>& schema);

protected:
    void OnValidate() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnBegin() override;

    /// Fills the buffer, nearest first, and answers with how many.
    virtual int Sweep(std::span<Engine::RayHit> hits) const = 0;

    /// Before the blow at that entry of the buffer.
    virtual void PrepareBlow(int /*index*/) {}

    void Attack() final;
    float BaseDamage() const;

    Engine::LayerMask m_TargetLayerMask;
    float m_HitRange = 0.0f;
    float m_HitRadius = 0.3f;
    int m_TargetNumber = 1;
    Engine::Calls<> m_OnHit;

private:
    bool m_FacingTarget = true;
    Engine::Calls<> m_OnAttack;
    std::vector<Engine::RayHit> m_Hits;
};

/// Strikes the caster's current target however far it has got, and without one sweeps a circle ahead. The amount is
/// read once, when the object starts. Several animations play one after another, each with its strikes.
class MeleeTask final : public SweepTask {
public:
    static void Describe(Engine::Schema<MeleeTask>& schema);

private:
    void OnValidate() const override;
    void OnBegin() override;
    void Interrupt() override { RestoreTimeScale(); }
    void OnAttack() override;
    void OnAnimationComplete() override;
    int Sweep(std::span<Engine::RayHit> hits) const override;

    std::vector<std::string> m_Animations;
    std::size_t m_CurrentAnimationIndex = 0;
};

/// Strikes everything along a line ahead, and the nearest collider harder.
class MeleeAoeTask final : public SweepTask {
public:
    static void Describe(Engine::Schema<MeleeAoeTask>& schema);

    MeleeAoeTask() { m_TargetNumber = 5; }

private:
    int Sweep(std::span<Engine::RayHit> hits) const override;
    void PrepareBlow(int index) override;

    /// The factor on the nearest blow.
    float m_DamageAOE = 1.0f;
};
