#pragma once

#include "battle/units/states/FsmState.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Variable.h"

/// Keeps the unit where it is for as long as it is current.
class StandingState : public FsmState {
public:
    void OnEnter(IFsm& fsm) override;
    void OnLeave(IFsm& fsm) override;
};

class Unit_Idle_State final : public StandingState {
public:
    static void Describe(Engine::Schema<Unit_Idle_State>& schema);

    void OnEnter(IFsm& fsm) override;

private:
    std::string m_Animation;
};

/// Breaks off the current skill, and walks along a direction at the unit's "MoveSpeed".
class Unit_Run_State final : public FsmState {
public:
    static void Describe(Engine::Schema<Unit_Run_State>& schema);

    void OnEnter(IFsm& fsm) override;
    void OnUpdate(IFsm& fsm) override;

private:
    Engine::VariableReference<Engine::Vec2> m_Direction;
    std::string m_Animation;
};

// In these two the skills choose the animation.

class Unit_Attack_State final : public StandingState {};
class Unit_Skill_State final : public StandingState {};

/// Takes the unit out of the fight, announces its death, and returns it to its pool when the animation has played.
class Unit_Dead_State final : public FsmState {
public:
    static void Describe(Engine::Schema<Unit_Dead_State>& schema);

    const std::string& AnimationName() const { return m_Animation; }

    void OnEnter(IFsm& fsm) override;
    void OnLeave(IFsm& fsm) override;

private:
    void OnComplete(const Engine::TrackEntry&);

    std::string m_Animation;
};
