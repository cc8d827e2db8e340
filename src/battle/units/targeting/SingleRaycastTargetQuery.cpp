/*
 * Casts a ray for a target and reuses the hit until that actor is dead, destroyed or dropped by
 * ForceUpdateTarget. Init must run before GetTarget, since it supplies the owner and the ray's
 * length.
 */
#include "battle/units/targeting/SingleRaycastTargetQuery.h"

#include "battle/units/actors/Actor.h"

void SingleRaycastTargetQuery::Describe(Engine::Schema<SingleRaycastTargetQuery>& schema) {
    schema.Field("direction", &SingleRaycastTargetQuery::m_Direction);
    schema.Field("targetLayer", &SingleRaycastTargetQuery::m_TargetLayer);
}

void SingleRaycastTargetQuery::Init(ITargetFinder& finder) {
    m_Actor = finder.Owner();
    m_RayDistance = m_Actor->Stat().GetValue(StatKey::AttackRange);
}

Engine::Ref<Actor> SingleRaycastTargetQuery::GetTarget() {
    if (!m_Target || m_Target->IsDead()) {
        m_Target = Search();
    }
    return m_Target;
}

Actor* SingleRaycastTargetQuery::Search() const {
    // With room for one hit, the search narrows as it goes and skips the crowd behind the nearest.
    Engine::RayHit nearest;
    Engine::Physics::Raycast(m_Actor->CenterPosition(), m_Direction.Value(), m_RayDistance, m_TargetLayer.Value(),
                             {&nearest, 1});
    // Null leaves nothing cached, so the next GetTarget casts again.
    return nearest ? nearest.collider->GetComponent<Actor>() : nullptr;
}
