#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <map>
#include <typeindex>
#include <vector>

class QuestMachine;

/// One state of a `QuestMachine`, which knows it by its exact class.
class QuestState : public Engine::Component {
public:
    virtual void OnInit(QuestMachine& machine);
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLeave() {}

    const Engine::Ref<QuestMachine>& Machine() const { return m_Machine; }

private:
    Engine::Ref<QuestMachine> m_Machine;
};

/// Runs the states that stand on its object and on the active children.
class QuestMachine : public Engine::Component {
public:
    /// Collects the states and enters none. Two of one class are an `Error`.
    virtual void Init();

    void OnUpdate();

    /// False, with a warning, when that state is current or missing.
    bool ChangeState(const std::type_info& stateType);

    template <class T>
    bool ChangeState() {
        return ChangeState(typeid(T));
    }

    void BackToPreviousState();

    const std::vector<Engine::Ref<QuestState>>& States() const { return m_States; }
    const Engine::Ref<QuestState>& CurrentState() const { return m_CurrentState; }
    const Engine::Ref<QuestState>& PreviousState() const { return m_PreviousState; }

    /// Null when there is no state of exactly that class.
    QuestState* GetState(const std::type_info& stateType) const;

    template <class T>
    T* GetState() const {
        return static_cast<T*>(GetState(typeid(T)));
    }

    bool HasState(const std::type_info& stateType) const { return GetState(stateType) != nullptr; }

    template <class T>
    bool HasState() const {
        return HasState(typeid(T));
    }

    bool IsCurrentState(const std::type_info& stateType) const;

    template <class T>
    bool IsCurrentState(bool allowBaseType = false) const {
        return allowBaseType ? dynamic_cast<T*>(m_CurrentState.Get()) != nullptr : IsCurrentState(typeid(T));
    }

    /// After each change, with the state that is current by then. A state that hands on while it is being entered is
    /// never reported, and its successor twice.
    Engine::Signal<const QuestState&>& OnChangeStage() { return m_OnChangeStage; }

private:
    std::vector<Engine::Ref<QuestState>> m_States;
    std::map<std::type_index, Engine::Ref<QuestState>> m_StateMap;
    Engine::Ref<QuestState> m_CurrentState;
    Engine::Ref<QuestState> m_PreviousState;
    Engine::Signal<const QuestState&> m_OnChangeStage;
};
