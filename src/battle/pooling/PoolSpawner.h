#pragma once

#include "battle/pooling/SpawnCategoryItem.h"
#include "framework/core/GameCore.h"
#include "framework/pools/PoolMgr.h"

/// The battle's front to the pools, which it sorts into categories. Where no category is given, or with a warning
/// where it is not configured, the global pool does the work.
///
/// A prefab given by a component answers that component of the clone; a missing prefab is logged and answers none.
/// Positions and rotations count in the world, and delays in seconds of game time.
class PoolSpawner final : public Engine::Component {
public:
    template <Core::Prefab Handle>
    using Clone = Core::PoolMgr::Clone<Handle>;

    static void Describe(Engine::Schema<PoolSpawner>& schema);

    template <Core::Prefab Handle>
    Clone<Handle> Spawn(const Handle& prefab) {
        return GameCore::Pool().Spawn(prefab);
    }

    template <Core::Prefab Handle>
    Clone<Handle> Spawn(const Handle& prefab, Engine::Vec2 position, float rotation) {
        return GameCore::Pool().Spawn(prefab, position, rotation);
    }

    template <Core::Prefab Handle>
    Clone<Handle> Spawn(SpawnCategory category, const Handle& prefab) {
        SpawnCategoryItem* item = Find(category);
        return item ? Core::CloneAs<Handle>(SpawnIn(*item, Core::ObjectOf(prefab), {})) : Spawn(prefab);
    }

    template <Core::Prefab Handle>
    Clone<Handle> Spawn(SpawnCategory category, const Handle& prefab, Engine::Vec2 position, float rotation) {
        SpawnCategoryItem* item = Find(category);
        const Engine::Placement placement{.position = position, .rotation = rotation};
        return item ? Core::CloneAs<Handle>(SpawnIn(*item, Core::ObjectOf(prefab), placement))
                    : Spawn(prefab, position, rotation);
    }

    void Despawn(Engine::Object& clone, float delay = 0.0f) { GameCore::Pool().Despawn(clone, delay); }
    void Despawn(const Engine::Component& clone, float delay = 0.0f) { Despawn(clone.GetObject(), delay); }

    /// A clone that is not of this category is returned all the same, with a warning.
    void Despawn(SpawnCategory category, Engine::Object& clone, float delay = 0.0f);
    void Despawn(SpawnCategory category, const Engine::Component& clone, float delay = 0.0f) {
        Despawn(category, clone.GetObject(), delay);
    }

    /// Every clone of every pool of the game.
    void DespawnAll() { GameCore::Pool().DespawnAll(); }
    void DespawnAll(SpawnCategory category);

private:
    void OnValidate() const override;

    /// Null, with a warning, when the category is not configured.
    SpawnCategoryItem* Find(SpawnCategory category);
    Engine::Object* SpawnIn(SpawnCategoryItem& item, const Engine::Object* prefab, const Engine::Placement& placement);

    std::vector<SpawnCategoryItem> m_SpawnCategories;
};
