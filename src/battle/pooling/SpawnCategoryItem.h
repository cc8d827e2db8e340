#pragma once

#include "battle/pooling/SpawnCategory.h"
#include "engine/scene/ObjectPool.h"

/// The pools of one category, which stand under its root.
class SpawnCategoryItem {
public:
    static void Describe(Engine::Schema<SpawnCategoryItem>& schema);

    SpawnCategory Category() const { return m_Category; }

    /// In the order of their making.
    const std::vector<Engine::Ref<Engine::ObjectPool>>& Pools() const { return m_Pools; }

    /// A clone under its pool's object. The first spawn of a template makes that pool, unless somebody else has
    /// already; such a pool is used, but does not become this category's.
    Engine::Object& Spawn(const Engine::Object& prefab, Engine::Placement placement);

    /// The pool that made the clone, if it is one of this category's.
    Engine::ObjectPool* PoolOf(const Engine::Object& clone) const;

private:
    SpawnCategory m_Category = SpawnCategory::None;
    Engine::Ref<Engine::Object> m_Root;
    std::vector<Engine::Ref<Engine::ObjectPool>> m_Pools;
};
