#pragma once

#include "engine/scene/schema/Schema.h"

namespace Engine {

class Animator;

/// Code attached to a state of an `Animator`. It is registered and declares its fields as a component does.
class StateBehaviour : public Reflected {
public:
    virtual void OnStateEnter(Animator& animator) = 0;
};

/// A field that owns a behaviour, written as `{"class": "Name", ...its fields}`. A copy has a behaviour of its own.
class AttachedBehaviour {
public:
    AttachedBehaviour() = default;
    AttachedBehaviour(const AttachedBehaviour& other) { *this = other; }
    AttachedBehaviour& operator=(const AttachedBehaviour& other);

    StateBehaviour* operator->() const { return m_Behaviour.get(); }

    void Read(const Json& json, const FieldContext& context);
    void Relink(const CloneMap& copies);

private:
    std::unique_ptr<StateBehaviour> m_Behaviour;
};

} // namespace Engine
