#pragma once

#include "battle/units/skills/IStopHandler.h"
#include "battle/units/skills/Skill.h"
#include "framework/tasks/Task.h"

class DamageDealer;

namespace Engine {
struct RayHit;
}

/// A step that acts for an actor. Where its skill leaves that to the steps, it announces the cast and starts the
/// cooldown. It also runs without a skill.
class SkillTask : public Core::Task, public IStopHandler {
public:
    static void Describe(Engine::Schema<SkillTask>& schema);

    Actor& Caster() const { return *m_Actor; }
    void SetCaster(Actor& caster);

    const Engine::Ref<::Skill>& Skill() const { return m_Skill; }
    int SkillId() const { return m_Skill ? m_Skill->Id() : m_SkillId; }

    void Begin() final;
    void End() override;

    /// An interrupted skill still pays its cooldown, even if this step's turn had not come.
    void OnStop() final;

protected:
    void OnValidate() const override { FindCaster(); }
    void OnCreate() override;

    /// Not for a step that is ignored.
    virtual void OnBegin() {}
    virtual void Interrupt() {}

    /// `Caster` for a template.
    Actor& FindCaster() const;

    /// Turns the caster to its current target, if it has one.
    void FaceTarget() const;

    /// One blow of the caster's. A success is announced.
    bool Strike(DamageDealer& dealer, Actor& target);

    /// A blow at the actor that the collider belongs to, if there is one.
    bool Strike(DamageDealer& dealer, const Engine::RayHit& hit);

private:
    bool StartsCooldown() const { return m_Skill && m_Skill->StartCooldownManually(); }

    int m_SkillId = 0;
    bool m_InvokeCastingSkill = false;
    /// With both set, only an interruption starts the cooldown.
    bool m_CooldownAtBegin = false;
    bool m_CooldownAtEnd = false;
    Engine::Ref<::Skill> m_Skill;
    Engine::Ref<Actor> m_Actor;
};
