/*
 * Holds one current state and passes the enter, update and leave calls to it. OnInit gathers and
 * initialises the states before it enters the first one. Later changes run through ChangeState,
 * and the two ways back only choose the class to hand it. Just one previous state is kept.
 */
#include "battle/units/states/Fsm.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

std::string_view NameOf(StateClass stateType) {
    return stateType ? stateType.Get()->name : "";
}

} // namespace

void Fsm::Describe(Engine::Schema<Fsm>& schema) {
    schema.Field("initStateType", &Fsm::m_InitStateType);
}

std::vector<FsmState*> Fsm::CollectStates() const {
    const std::vector<FsmState*> states = GetObject().GetComponentsInChildren<FsmState>();
    const auto count = [&states](StateClass stateType) {
        return std::ranges::count_if(states, [stateType](const FsmState* state) { return state->Is(stateType); });
    };
    for (const FsmState* state : states) {
        // GetState returns the first match, so a second state of the same class could not be
        // reached.
        if (count(state->GetClass()) > 1) {
            Engine::Fail("the state machine has {} twice", state->GetClass().name);
        }
    }
    // An unset initial state passes, because OnInit supplies a NullState for it.
    if (m_InitStateType && count(m_InitStateType) == 0) {
        Engine::Fail("the state machine lacks its initial state {}", NameOf(m_InitStateType));
    }
    return states;
}

void Fsm::OnInit(Actor&) {
    if (!m_InitStateType) {
        // Added before the states are collected, so that the new state is initialised and found
        // like the rest.
        m_InitStateType = GetObject().AddComponent<NullState>().GetClass();
    }
    for (FsmState* state : CollectStates()) {
        state->OnInit(*this);
        m_States.emplace_back(state);
    }
    m_CurrentState = GetState(m_InitStateType);
    m_CurrentState->OnEnter(*this);
}

FsmState* Fsm::GetState(StateClass stateType) const {
    for (const Engine::Ref<FsmState>& state : m_States) {
        if (state && state->Is(stateType)) {
            return state.Get();
        }
    }
    return nullptr;
}

bool Fsm::ChangeState(StateClass stateType) {
    if (IsCurrentState(stateType)) {
        Engine::Log::Warning("@StateMachine: Trying to change to State of type: {} but it's already the active State.",
                             NameOf(stateType));
        return false;
    }
    FsmState* next = GetState(stateType);
    if (!next) {
        Engine::Log::Warning("@StateMachine: Can't find State of type: {}", NameOf(stateType));
        return false;
    }
    // Both refusals come before this point, so a refused change leaves everything as it was.
    // During OnLeave the current state is still the old one; during OnEnter it is already the new
    // one.
    m_PreviousState = m_CurrentState;
    if (m_PreviousState) {
        m_PreviousState->OnLeave(*this);
    }
    m_CurrentState = next;
    next->OnEnter(*this);
    return true;
}

void Fsm::BackToPreviousState() {
    if (m_PreviousState) {
        // The state being left becomes the previous one in turn. After a change from A to B, one
        // call leads to A and a second to B again.
        ChangeState(m_PreviousState->GetClass());
    } else {
        BackToDefaultState();
    }
}

void Fsm::BackToDefaultState() {
    // Without a current state, as before OnInit, this does nothing.
    if (m_CurrentState && !IsCurrentState(m_InitStateType)) {
        ChangeState(m_InitStateType);
    }
}

void Fsm::OnUpdate() {
    // The state is fetched once, so one that is entered during this update gets its own first
    // update in the next call.
    if (FsmState* state = m_CurrentState.Get()) {
        state->OnUpdate(*this);
    }
}
