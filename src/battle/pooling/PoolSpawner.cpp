/*
 * Sends the spawns and despawns of a category to that category's pools, and falls back on the
 * global pool when there is no such category. Find looks the category up for each call, and its
 * null result is what puts the caller on the fallback path. A clone that none of the category's
 * pools made takes the same way back.
 */
#include "battle/pooling/PoolSpawner.h"

#include "engine/core/Log.h"

#include <algorithm>

using Engine::Object;
using Engine::ObjectPool;

namespace {

std::string_view NameOf(SpawnCategory category) {
    return Engine::EnumName(category).value_or("?");
}

} // namespace

void PoolSpawner::Describe(Engine::Schema<PoolSpawner>& schema) {
    schema.Field("spawnCategories", &PoolSpawner::m_SpawnCategories);
}

void PoolSpawner::OnValidate() const {
    for (const SpawnCategoryItem& item : m_SpawnCategories) {
        // Each entry counts itself once. A second of the same category would never be reached,
        // since Find stops at the first.
        if (std::ranges::count(m_SpawnCategories, item.Category(), &SpawnCategoryItem::Category) > 1) {
            Engine::Fail("the category {} is listed twice", NameOf(item.Category()));
        }
    }
}

SpawnCategoryItem* PoolSpawner::Find(SpawnCategory category) {
    const auto item = std::ranges::find(m_SpawnCategories, category, &SpawnCategoryItem::Category);
    if (item == m_SpawnCategories.end()) {
        Engine::Log::Warning("{} SpawnCategory id does not exists {}", GetObject().Name(), NameOf(category));
        return nullptr;
    }
    // Points into m_SpawnCategories, so it holds as long as that list is not changed.
    return &*item;
}

Object* PoolSpawner::SpawnIn(SpawnCategoryItem& item, const Object* prefab, const Engine::Placement& placement) {
    if (!prefab) {
        Engine::Log::Error("{}: Attempting to spawn a null prefab.", GetObject().Name());
        return nullptr;
    }
    return &item.Spawn(*prefab, placement);
}

void PoolSpawner::Despawn(SpawnCategory category, Object& clone, float delay) {
    if (const SpawnCategoryItem* item = Find(category)) {
        if (ObjectPool* pool = item->PoolOf(clone)) {
            pool->Despawn(clone, delay);
            return;
        }
        Engine::Log::Warning("{}: You're attempting to despawn a gameObject that wasn't spawned from a pool (or the "
                             "pool was destroyed).",
                             clone.Path());
    }
    // Reached by an unknown category as well as by a foreign clone, with the delay kept.
    Despawn(clone, delay);
}

void PoolSpawner::DespawnAll(SpawnCategory category) {
    const SpawnCategoryItem* item = Find(category);
    if (!item) {
        // An unknown category therefore clears all pools, not none.
        DespawnAll();
        return;
    }
    // On a copy, since a clone's disable callback may spawn.
    for (const Engine::Ref<ObjectPool>& pool : std::vector(item->Pools())) {
        // Entries are not taken off the category's list, so one may refer to a pool that is gone.
        if (pool) {
            pool->DespawnAll();
        }
    }
}
