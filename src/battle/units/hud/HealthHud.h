#pragma once

#include "engine/render/follow/PositionConstraint.h"

class Actor;

/// A pooled display that follows an actor: a unit's health bar or a tower's level label.
class HealthHud : public Engine::Component {
public:
    static void Describe(Engine::Schema<HealthHud>& schema);

    Engine::Ref<Actor> Owner() const { return m_Owner; }
    Engine::PositionConstraint& Constraint() const { return *m_Constraint; }

    virtual void SetOwner(Actor& actor);

    /// Jumps to the anchor, and follows it until the display goes back to its pool.
    virtual void SetParentConstraint(Engine::Object& sourceTransform);

protected:
    /// An override calls this one too.
    void OnDisable() override;

private:
    Engine::Ref<Engine::PositionConstraint> m_Constraint;
    Engine::Ref<Actor> m_Owner;
};
