#pragma once

#include "battle/units/parts/ITargetFinder.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Variable.h"

/// Picks the first actor on a ray from its owner's centre, and keeps it until it dies, even out of reach. The ray is as
/// long as the owner's "AttackRange" was when it started. A collider without an actor blocks the view.
class SingleRaycastTargetQuery final : public Engine::Component, public ITargetQuery {
public:
    static void Describe(Engine::Schema<SingleRaycastTargetQuery>& schema);

    void Init(ITargetFinder& finder) override;
    Engine::Ref<Actor> GetTarget() override;
    void ForceUpdateTarget() override { m_Target = nullptr; }
    void OnUpdate() override {}

private:
    Actor* Search() const;

    Engine::Ref<Actor> m_Target;
    Engine::Ref<Actor> m_Actor;
    float m_RayDistance = 1.0f;
    Engine::VariableReference<Engine::Vec2> m_Direction;
    Engine::VariableReference<Engine::LayerMask> m_TargetLayer;
};
