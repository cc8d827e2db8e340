/*
 * Recycles the clones of a template. Each pool is a component on an object of its own, and every
 * clone it makes carries a Member that points back to it, so a clone can be returned without
 * naming its pool. Spawn takes a member from m_Free or makes one, then poses and activates it.
 * Despawn deactivates it, parks it under the pool's object and puts it back on m_Free. The free
 * functions at the end find the pool by the source or by the clone.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {
namespace {

void WarnOfStranger(const Object& object) {
    Log::Warning("{} cannot be despawned: it did not come from this pool, or its pool is gone", object.Path());
}

} // namespace

/// Marks a clone as its pool's.
class ObjectPool::Member final : public Component {
public:
    Ref<ObjectPool> pool;
    bool isSpawned = false;
    Scope use;
};

/// In the order of their making, so that despawning everything goes the same way in every run.
class ObjectPool::Registry : public Facility<Registry> {
public:
    std::vector<Ref<ObjectPool>> pools;
};

ObjectPool* ObjectPool::Find(const Object& source) {
    for (const Ref<ObjectPool>& pool : Registry::Get().pools) {
        if (pool && pool->m_Source.Get() == &source) {
            return pool.Get();
        }
    }
    return nullptr;
}

ObjectPool& ObjectPool::For(const Object& source, Object* parent) {
    if (ObjectPool* existing = Find(source)) {
        return *existing;
    }
    ObjectPool& pool = Object::Create('[' + source.Name() + ']', parent).AddComponent<ObjectPool>();
    pool.m_Source = source;
    Registry::Get().pools.emplace_back(pool);
    return pool;
}

ObjectPool* ObjectPool::Of(const Object& clone) {
    const Member* member = clone.GetComponent<Member>();
    return member ? member->pool.Get() : nullptr;
}

void ObjectPool::DespawnEverything() {
    // Walks a copy, because callbacks run by a despawn may create or destroy pools and so change
    // the registry.
    for (const Ref<ObjectPool>& pool : std::vector(Registry::Get().pools)) {
        if (pool) {
            pool->DespawnAll();
        }
    }
}

void ObjectPool::OnDestroy() {
    std::erase(Registry::Get().pools, Ref<ObjectPool>(this));
}

Object& ObjectPool::Spawn(const Placement& placement) {
    Member& member = TakeOrMake(placement.parent);
    // Set before activation, so that an enable callback can already despawn the clone.
    member.isSpawned = true;
    Object& clone = member.GetObject();
    // The parent comes first because the local pose is relative to it; activation comes last, so
    // that enable callbacks see the final pose.
    clone.SetParent(placement.parent);
    clone.SetLocalPosition(m_Source->LocalPosition());
    clone.SetLocalRotation(m_Source->LocalRotation());
    clone.SetLocalScale(m_Source->LocalScale());
    placement.ApplyPose(clone);
    clone.SetActive(placement.active.value_or(true));
    return clone;
}

ObjectPool::Member& ObjectPool::TakeOrMake(Object* parent) {
    while (!m_Free.empty()) {
        Member* member = m_Free.back().Get();
        m_Free.pop_back();
        // Clones can be destroyed while they wait here, so dead entries are popped and skipped.
        if (member && !member->GetObject().IsBeingDestroyed()) {
            return *member;
        }
    }
    // Made inactive, so that the Member is attached and Spawn has set the pose before anything is
    // enabled.
    Member& member = Instantiate(*m_Source, {.parent = parent, .active = false}).AddComponent<Member>();
    member.pool = this;
    std::erase(m_Members, nullptr);
    m_Members.emplace_back(member);
    return member;
}

void ObjectPool::Despawn(Object& clone, float delay) {
    Member* member = clone.GetComponent<Member>();
    if (!member || member->pool.Get() != this) {
        WarnOfStranger(clone);
        return;
    }
    // Without this, a second despawn would list the clone twice in m_Free and two spawns would
    // share it.
    if (!member->isSpawned) {
        return;
    }
    if (delay > 0.0f) {
        // Bound to the current use, which an actual despawn cancels: with a delay of 3, a clone
        // returned after 1 second and spawned again is not taken at second 3.
        StartRoutine(member->use.Token(), DespawnAfter(clone, delay));
        return;
    }
    // Cleared before the disable callbacks, so that a despawn of the same clone from one of them
    // returns early.
    member->isSpawned = false;
    member->use.Cancel();
    clone.SetActive(false);
    clone.SetParent(&GetObject());
    // Only now is it free: a disable callback that spawns must not be handed the clone that is on its way out.
    m_Free.emplace_back(member);
}

Routine ObjectPool::DespawnAfter(Ref<Object> clone, float delay) {
    co_await Seconds(delay);
    Engine::Despawn(*clone);
}

void ObjectPool::DespawnAll() {
    // A copy again: a disable callback that spawns may add to m_Members.
    for (const Ref<Member>& member : std::vector(m_Members)) {
        if (member) {
            Despawn(member->GetObject());
        }
    }
}

int ObjectPool::SpawnedCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_Members, [](const Ref<Member>& member) { return member && member->isSpawned; }));
}

Object& Spawn(const Object& source, const Placement& placement) {
    return ObjectPool::For(source).Spawn(placement);
}

void Despawn(Object& clone, float delay) {
    if (ObjectPool* pool = ObjectPool::Of(clone)) {
        pool->Despawn(clone, delay);
    } else {
        WarnOfStranger(clone);
    }
}

} // namespace Engine
