#pragma once

#include "battle/units/states/FsmState.h"
#include "engine/animation/AnimationState.h"

/// Plays the hero's entrance, and goes on to the idle state.
class Hero_Born_State final : public FsmState {
public:
    void OnEnter(IFsm& fsm) override;
    void OnLeave(IFsm& fsm) override;

private:
    void OnComplete(const Engine::TrackEntry& track);
};

class Hero_Idle_State final : public FsmState {
public:
    void OnEnter(IFsm& fsm) override;
};

/// Leaves everything to the skills.
class Hero_Attack_State final : public FsmState {};
