/*
 * A state machine whose states are components, looked up by their dynamic type. Init must run
 * before ChangeState can find a state, and the first ChangeState enters one; from then on OnUpdate
 * drives whichever is current.
 */
#include "meta/quests/machine/QuestMachine.h"

#include "engine/core/Log.h"

void QuestState::OnInit(QuestMachine& machine) {
    m_Machine = machine;
}

void QuestMachine::Init() {
    m_States.clear();
    m_StateMap.clear();
    for (QuestState* state : GetObject().GetComponentsInChildren<QuestState>()) {
        m_States.emplace_back(state);
        state->OnInit(*this);
        // typeid of the dereferenced pointer gives the object's real class, so siblings under one
        // base class get separate keys.
        if (!m_StateMap.emplace(typeid(*state), state).second) {
            Engine::Fail("{} has a second {}", GetObject().Path(), state->GetClass().name);
        }
    }
}

void QuestMachine::OnUpdate() {
    if (m_CurrentState) {
        m_CurrentState->OnUpdate();
    }
}

bool QuestMachine::ChangeState(const std::type_info& stateType) {
    if (IsCurrentState(stateType)) {
        Engine::Log::Warning("@StateMachine: Trying to change to State of type: {} but it's already the active State.",
                             Engine::TypeName(stateType));
        return false;
    }
    QuestState* next = GetState(stateType);
    if (!next) {
        Engine::Log::Warning("@StateMachine: Can't find State of type: {}", Engine::TypeName(stateType));
        return false;
    }
    // The order matters to the hooks. While OnLeave runs, the old state is both current and
    // previous; by OnEnter the new one is current, so a ChangeState called from there leaves the
    // right state.
    m_PreviousState = m_CurrentState;
    if (m_PreviousState) {
        m_PreviousState->OnLeave();
    }
    m_CurrentState = next;
    next->OnEnter();
    m_OnChangeStage(*m_CurrentState);
    return true;
}

void QuestMachine::BackToPreviousState() {
    // Going back swaps the pair: from A to B and back, B becomes the previous state, so a second
    // call returns to B.
    if (const QuestState* previous = m_PreviousState.Get()) {
        ChangeState(typeid(*previous));
    }
}

QuestState* QuestMachine::GetState(const std::type_info& stateType) const {
    const auto found = m_StateMap.find(stateType);
    return found == m_StateMap.end() ? nullptr : found->second.Get();
}

bool QuestMachine::IsCurrentState(const std::type_info& stateType) const {
    const QuestState* current = m_CurrentState.Get();
    return current && typeid(*current) == stateType;
}
