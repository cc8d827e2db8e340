/*
 * Passes spawns and despawns on to the engine's pools and keeps no list of its own.
 */
#include "framework/pools/PoolMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"

using Engine::Object;

namespace Core {

void PoolMgr::Despawn(Object& clone, float delay) {
    Engine::Despawn(clone, delay);
}

void PoolMgr::DespawnAll() {
    Engine::ObjectPool::DespawnEverything();
}

Object* PoolMgr::SpawnUnder(const Object* prefab, Object* parent, bool worldPositionStays) {
    if (!prefab || !worldPositionStays) {
        // Only the parent is given here; a null prefab also goes this way, so that SpawnPlaced
        // alone handles it.
        return SpawnPlaced(prefab, {.parent = parent});
    }
    // Uses the world scale because PlacementUnder is told to take the pose as one in the world.
    return SpawnPlaced(prefab,
                       PlacementUnder(parent, prefab->Position(), prefab->Rotation(), prefab->WorldScale(), true));
}

Object* PoolMgr::SpawnPlaced(const Object* prefab, const Engine::Placement& placement) {
    if (!prefab) {
        Engine::Log::Warning("Attempting to spawn a null prefab.");
        return nullptr;
    }
    return &Engine::Spawn(*prefab, placement);
}

} // namespace Core
