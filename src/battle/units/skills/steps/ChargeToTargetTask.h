#pragma once

#include "battle/units/damage/DamageDealer.h"
#include "battle/units/skills/steps/SkillTask.h"
#include "engine/physics/Physics.h"

/// Runs the way that the caster faces until a ray ahead meets something, and strikes that. It never gives up by itself.
/// The amount is the caster's base "Damage" when the object starts.
class ChargeToTargetTask final : public SkillTask {
public:
    static void Describe(Engine::Schema<ChargeToTargetTask>& schema);

    void Run() override;

private:
    void OnValidate() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnBegin() override;

    void Advance() const;

    /// True when the ray has met anything, an actor or not.
    bool StrikeAhead();

    float m_Speed = 0.0f;
    std::string m_ChargeAnimation;
    Engine::LayerMask m_TargetLayerMask;
    float m_HitRange = 0.0f;
    DamageDealer m_DamageDealer;
    int m_TargetNumber = 1;
    /// In every frame of the charge.
    Engine::Calls<> m_OnCharge;
    Engine::Calls<> m_OnHit;

    std::vector<Engine::RayHit> m_Hits;
    Engine::Vec2 m_ChargeDir{0.0f};
};
