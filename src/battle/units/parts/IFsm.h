#pragma once

#include "battle/units/parts/ActorPart.h"
#include "battle/units/states/FsmState.h"

/// An actor's state machine. A state is known by its exact class.
class IFsm : public ActorPart {
public:
    /// Null before `Init`.
    virtual FsmState* CurrentState() const = 0;

    /// What the last change has left, or null.
    virtual FsmState* PreviousState() const = 0;

    virtual int FsmStateCount() const = 0;

    /// Null when the machine has no such state.
    virtual FsmState* GetState(StateClass stateType) const = 0;

    /// Leaves the current state and enters the other inside the call. Refuses, with a warning, the current state and
    /// one that the machine lacks.
    virtual bool ChangeState(StateClass stateType) = 0;

    /// To the initial state when there is no previous one.
    virtual void BackToPreviousState() = 0;

    /// Nothing happens when it is there already.
    virtual void BackToDefaultState() = 0;

    virtual void OnUpdate() = 0;

    bool HasState(StateClass stateType) const { return GetState(stateType) != nullptr; }

    bool IsCurrentState(StateClass stateType) const {
        const FsmState* current = CurrentState();
        return current && current->Is(stateType);
    }

    template <std::derived_from<FsmState> T>
    T* GetState() const {
        return static_cast<T*>(GetState(Engine::ClassOf<T>()));
    }

    template <std::derived_from<FsmState> T>
    bool ChangeState() {
        return ChangeState(Engine::ClassOf<T>());
    }

    template <std::derived_from<FsmState> T>
    bool HasState() const {
        return HasState(Engine::ClassOf<T>());
    }

    /// With `allowBaseType`, a state derived from `T` counts too.
    template <std::derived_from<FsmState> T>
    bool IsCurrentState(bool allowBaseType = false) const {
        return allowBaseType ? dynamic_cast<T*>(CurrentState()) != nullptr : IsCurrentState(Engine::ClassOf<T>());
    }
};
