/*
 * Finds the active enemy with the smallest horizontal distance to the owner and caches it. A
 * search by GetTarget starts the cooldown and OnUpdate runs it down, after which the next
 * GetTarget searches again. Init has to come first, because a search reads the owner's position.
 */
#include "battle/units/targeting/ClosestTargetQuery.h"

#include "battle/units/actors/Actor.h"
#include "engine/time/Time.h"

#include <cmath>
#include <limits>

void ClosestTargetQuery::Describe(Engine::Schema<ClosestTargetQuery>& schema) {
    schema.Field("usingTagFilter", &ClosestTargetQuery::m_UsingTagFilter);
    schema.Field("tagFilter", &ClosestTargetQuery::m_TagFilter);
    schema.Field("cooldown", &ClosestTargetQuery::m_Cooldown);
    schema.Required("activeEnemies", &ClosestTargetQuery::m_ActiveEnemies);
}

Engine::Ref<Actor> ClosestTargetQuery::GetTarget() {
    // A dead target counts as valid here while its object is active, so the caller has to force an
    // update. A search in mid-cooldown leaves the timer running: with a cooldown of 2 s and a
    // target lost at 1.5 s, the replacement is kept for 0.5 s.
    if (!m_IsCooldown || !m_Target || !m_Target->GetObject().IsActiveInHierarchy()) {
        m_IsCooldown = true;
        m_Target = Search();
    }
    return m_Target;
}

void ClosestTargetQuery::ForceUpdateTarget() {
    m_Target = nullptr;
    EndCooldown();
}

void ClosestTargetQuery::OnUpdate() {
    if (!m_IsCooldown) {
        return;
    }
    m_Timer += Engine::Time::Delta();
    if (m_Timer >= m_Cooldown) {
        EndCooldown();
    }
}

Actor* ClosestTargetQuery::Search() const {
    const float x = m_Actor->Position().x;
    Actor* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<Actor>& entry : m_ActiveEnemies->Actors()) {
        Actor* enemy = entry.Get();
        if (!enemy) {
            continue;
        }
        const float distance = std::fabs(enemy->Position().x - x);
        // The distance test comes first, so an enemy that is no nearer costs no look at its state
        // or tag.
        if (distance < closestDistance && IsCandidate(*enemy)) {
            closest = enemy;
            closestDistance = distance;
        }
    }
    return closest;
}

bool ClosestTargetQuery::IsCandidate(const Actor& enemy) const {
    const Engine::Object& object = enemy.GetObject();
    return object.IsActiveInHierarchy() && !enemy.IsDead() && (!m_UsingTagFilter || object.Tag() == m_TagFilter);
}

void ClosestTargetQuery::EndCooldown() {
    m_IsCooldown = false;
    m_Timer = 0.0f;
}
