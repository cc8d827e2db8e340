/*
 * Spawns a prefab at a full pose, choosing the pool that serves it.
 */
#include "framework/pools/LeanGameObjectPoolExtension.h"

#include "engine/core/Log.h"
#include "framework/pools/Prefab.h"

namespace LeanGameObjectPoolExtension {

Engine::Ref<Engine::Object> Spawn(Engine::ObjectPool& pool, const Engine::Object* prefab, Engine::Vec2 localPosition,
                                  float localRotation, Engine::Vec2 localScale, Engine::Object* parent,
                                  bool worldPositionStays) {
    if (!prefab) {
        Engine::Log::Error("Attempting to spawn a null prefab.");
        return nullptr;
    }
    // Compared by address, so an equal copy of the template still counts as a different prefab and
    // gets its own pool.
    Engine::ObjectPool& source = &pool.Source() == prefab ? pool : Engine::ObjectPool::For(*prefab);
    return source.Spawn(Core::PlacementUnder(parent, localPosition, localRotation, localScale, worldPositionStays));
}

} // namespace LeanGameObjectPoolExtension
