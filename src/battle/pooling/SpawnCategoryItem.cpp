/*
 * Finds or makes the pool of a template and spawns from it, remembering the pools it made so that
 * a clone can be matched to its category later.
 */
#include "battle/pooling/SpawnCategoryItem.h"

#include <algorithm>

using Engine::Object;
using Engine::ObjectPool;

void SpawnCategoryItem::Describe(Engine::Schema<SpawnCategoryItem>& schema) {
    schema.Field("category", &SpawnCategoryItem::m_Category);
    schema.Required("root", &SpawnCategoryItem::m_Root);
}

Object& SpawnCategoryItem::Spawn(const Object& prefab, Engine::Placement placement) {
    ObjectPool* pool = ObjectPool::Find(prefab);
    if (!pool) {
        pool = &ObjectPool::For(prefab, m_Root.Get());
        m_Pools.emplace_back(pool);
    }
    // Replaces any parent the caller has set, in this method's own copy.
    placement.parent = &pool->GetObject();
    return pool->Spawn(placement);
}

ObjectPool* SpawnCategoryItem::PoolOf(const Object& clone) const {
    ObjectPool* pool = ObjectPool::Of(clone);
    // A pool that Spawn found ready-made is not in the list, so its clones answer null.
    return std::ranges::count(m_Pools, pool, &Engine::Ref<ObjectPool>::Get) > 0 ? pool : nullptr;
}
