#pragma once

#include "engine/core/Ref.h"

class Actor;

/// What the exchangeable parts of an actor have in common. A part is a component on the actor's own object that also
/// implements one of the interfaces in this folder.
///
/// An actor is set up, and can even be hit, pooled or destroyed, before it starts. So every operation of a part must be
/// harmless before `Init`; only `OnUpdate` never comes earlier.
class ActorPart {
public:
    virtual ~ActorPart() = default;

    /// None until `Init`.
    const Engine::Ref<Actor>& Owner() const { return m_Owner; }

    /// When the actor starts: once for each object, however often it is reused.
    void Init(Actor& actor);

protected:
    /// The owner is set by now.
    virtual void OnInit(Actor& /*actor*/) {}

private:
    Engine::Ref<Actor> m_Owner;
};
