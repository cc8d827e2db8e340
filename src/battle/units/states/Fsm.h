#pragma once

#include "battle/units/parts/IFsm.h"

/// A machine over the states that are on and below its object when its actor starts, one of each class. Until then it
/// has no state and stays without.
class Fsm final : public Engine::Component, public IFsm {
public:
    using IFsm::ChangeState;
    using IFsm::GetState;

    static void Describe(Engine::Schema<Fsm>& schema);

    StateClass InitStateType() const { return m_InitStateType; }
    FsmState* CurrentState() const override { return m_CurrentState.Get(); }
    FsmState* PreviousState() const override { return m_PreviousState.Get(); }
    int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
    FsmState* GetState(StateClass stateType) const override;

    bool ChangeState(StateClass stateType) override;
    void BackToPreviousState() override;
    void BackToDefaultState() override;

    void OnUpdate() override;

private:
    void OnInit(Actor& actor) override;
    void OnValidate() const override { CollectStates(); }

    /// An `Error` when a class is there twice or the initial one is missing.
    std::vector<FsmState*> CollectStates() const;

    Engine::Ref<FsmState> m_CurrentState;
    Engine::Ref<FsmState> m_PreviousState;
    StateClass m_InitStateType;
    std::vector<Engine::Ref<FsmState>> m_States;
};
