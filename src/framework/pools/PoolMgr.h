#pragma once

#include "framework/core/Module.h"
#include "framework/pools/Prefab.h"

namespace Core {

/// The game's front to the engine's pools. A spawned clone is active, was posed before its enable callback and may
/// have been used before. A prefab given by a component answers that component of the clone; a missing prefab logs a
/// warning and answers none.
class PoolMgr final : public Module {
public:
    template <Prefab Handle>
    using Clone = Engine::Ref<PrefabTarget<Handle>>;

    /// The prefab's pose becomes the clone's local one, or its pose in the world when `worldPositionStays`.
    template <Prefab Handle>
    Clone<Handle> Spawn(const Handle& prefab, Engine::Object* parent = nullptr, bool worldPositionStays = false) {
        return CloneAs<Handle>(SpawnUnder(ObjectOf(prefab), parent, worldPositionStays));
    }

    /// At a pose in the world.
    template <Prefab Handle>
    Clone<Handle> Spawn(const Handle& prefab, Engine::Vec2 position, float rotation, Engine::Object* parent = nullptr) {
        const Engine::Placement placement{.parent = parent, .position = position, .rotation = rotation};
        return CloneAs<Handle>(SpawnPlaced(ObjectOf(prefab), placement));
    }

    /// At once, or after `delay` seconds of game time. A second despawn is harmless.
    void Despawn(Engine::Object& clone, float delay = 0.0f);
    void Despawn(const Engine::Component& clone, float delay = 0.0f) { Despawn(clone.GetObject(), delay); }

    /// Every clone of every pool.
    void DespawnAll();

    void OnClose() override {}

private:
    static Engine::Object* SpawnUnder(const Engine::Object* prefab, Engine::Object* parent, bool worldPositionStays);
    static Engine::Object* SpawnPlaced(const Engine::Object* prefab, const Engine::Placement& placement);
};

} // namespace Core
