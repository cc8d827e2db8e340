#pragma once

#include "battle/units/skills/steps/SkillTask.h"
#include "battle/units/states/FsmState.h"
#include "engine/animation/SkeletonBone.h"

/// Turns the caster to its current target: once, or in every frame, and then it never completes by itself.
class FacingTargetTask final : public SkillTask {
public:
    static void Describe(Engine::Schema<FacingTargetTask>& schema);

    void Run() override;

private:
    void OnBegin() override;

    bool m_Once = true;
};

/// Pins a bone to where the caster's current target stands. It completes at once and lets go when its group ends, so
/// it belongs beneath the step that shoots.
class SetAimToTargetTask final : public SkillTask {
public:
    static void Describe(Engine::Schema<SetAimToTargetTask>& schema);

    void End() override;

private:
    void OnBegin() override;

    Engine::Ref<Engine::SkeletonBone> m_AimBone;
};

/// A pause, in seconds of game time.
class WaitTask final : public Core::Task {
public:
    static void Describe(Engine::Schema<WaitTask>& schema);

    void Begin() override;
    void Run() override;

private:
    float m_Duration = 0.0f;
    float m_Timer = 0.0f;
};

/// Changes the actor's state, with its AI switched off for that moment.
class ChangeStateTask final : public Core::Task {
public:
    static void Describe(Engine::Schema<ChangeStateTask>& schema);

    void Begin() override;

private:
    void OnValidate() const override;
    void OnCreate() override;

    Engine::Ref<Actor> m_Actor;
    StateClass m_StateType;
};
