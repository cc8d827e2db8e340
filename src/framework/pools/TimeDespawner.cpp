/*
 * Hands the object back to the pool once the configured duration has passed since it was enabled.
 */
#include "framework/pools/TimeDespawner.h"

#include "framework/core/GameCore.h"
#include "framework/pools/PoolMgr.h"

namespace Core {

void TimeDespawner::Describe(Engine::Schema<TimeDespawner>& schema) {
    schema.Extends<Component>();
    schema.Field("duration", &TimeDespawner::m_Duration);
    schema.Operation("StartTimer", &TimeDespawner::StartTimer);
}

void TimeDespawner::StartTimer() {
    if (IsActiveAndEnabled()) {
        // Running under the token of `m_Waits` is what lets `OnDisable` cancel every wait still
        // pending.
        StartRoutine(m_Waits.Token(), DespawnWhenDue());
    }
}

Engine::Routine TimeDespawner::DespawnWhenDue() {
    co_await Engine::Seconds(m_Duration);
    GameCore::Pool().Despawn(GetObject());
}

} // namespace Core
