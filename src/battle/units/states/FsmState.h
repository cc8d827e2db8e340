#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/schema/ClassRegistry.h"

class Actor;
class FsmState;
class IFsm;

/// The exact class of a state, or none. In a template it is the class's name; in code, `Engine::ClassOf<T>()`.
using StateClass = Engine::ClassName<FsmState>;

/// One state of an actor: a component on or below its machine's object, which acts only through the four hooks.
class FsmState : public Engine::Component {
public:
    bool Is(StateClass stateType) const { return &GetClass() == stateType.Get(); }

    /// None until `OnInit`.
    const Engine::Ref<Actor>& Owner() const { return m_Owner; }

    /// Once for each object, when the actor starts. An override calls this first.
    virtual void OnInit(IFsm& fsm);

    virtual void OnEnter(IFsm& /*fsm*/) {}
    virtual void OnUpdate(IFsm& /*fsm*/) {}
    virtual void OnLeave(IFsm& /*fsm*/) {}

protected:
    /// As `IFsm::ChangeState`, but no class at all is a `CoreException`.
    static bool ChangeState(IFsm& fsm, StateClass stateType);

    template <class T>
    static bool ChangeState(IFsm& fsm) {
        return ChangeState(fsm, Engine::ClassOf<T>());
    }

private:
    Engine::Ref<Actor> m_Owner;
};

/// Where a machine rests whose template names no initial state.
class NullState final : public FsmState {};
