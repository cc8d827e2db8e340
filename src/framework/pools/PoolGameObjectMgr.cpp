/*
 * Keeps, for each asset name, one list of clones in use and one queue of free clones. AddPrefab
 * must register a name before Spawn can serve it; Spawn moves a clone to the list in use, and
 * Despawn moves it back or destroys it. The references may outlive their objects, so the code
 * checks for dead ones before using them.
 */
#include "framework/pools/PoolGameObjectMgr.h"

#include "engine/core/Quote.h"

using Engine::Object;
using Engine::Ref;

namespace Core {
namespace {

template <class Clones>
void DestroyEach(Clones& clones) {
    for (const Ref<Object>& clone : clones) {
        if (clone) {
            Engine::Destroy(*clone);
        }
    }
    clones.clear();
}

} // namespace

void PoolGameObjectMgr::Entry::Free(Object& clone) {
    clone.SetActive(false);
    despawneds.emplace_back(clone);
}

bool PoolGameObjectMgr::Entry::IsOverLimit() const {
    // With a limit of 2, two clones in use and one free are over it, as 2 < 3; two in all are not.
    return info.MaxAmount >= 0 && info.MaxAmount < std::ssize(spawneds) + std::ssize(despawneds);
}

void PoolGameObjectMgr::AddPrefab(std::string_view assetName, PoolGameObjectInfo prefabInfo) {
    if (HasPrefab(assetName)) {
        return;
    }
    if (!prefabInfo.Prefab) {
        prefabInfo.Prefab = Engine::Template<>::Find(assetName);
    }
    if (!prefabInfo.Prefab) {
        return;
    }
    // The entry is made only once a template is known, so a name that failed can be added again
    // later.
    Entry& entry = m_Prefabs[std::string(assetName)];
    entry.info = prefabInfo;
    for (int made = 0; made < prefabInfo.PreloadAmount; ++made) {
        entry.Free(Engine::Instantiate(prefabInfo.Prefab));
    }
}

Object& PoolGameObjectMgr::Spawn(std::string_view assetName) {
    const auto found = m_Prefabs.find(assetName);
    if (found == m_Prefabs.end()) {
        Engine::Fail("no prefab {} was added to the pool", Engine::Quote(assetName));
    }
    Entry& entry = found->second;
    // Free clones may have been destroyed elsewhere; the dead references go first, so that the
    // front of the queue can be used.
    std::erase(entry.despawneds, nullptr);
    if (entry.despawneds.empty()) {
        return *entry.spawneds.emplace_back(Engine::Instantiate(entry.info.Prefab));
    }
    Object& clone = *entry.spawneds.emplace_back(entry.despawneds.front());
    entry.despawneds.pop_front();
    clone.SetActive(true);
    return clone;
}

void PoolGameObjectMgr::Despawn(std::string_view assetName) {
    const auto found = m_Prefabs.find(assetName);
    if (found == m_Prefabs.end()) {
        return;
    }
    // The list is emptied before the loop, so a callback that spawns or despawns while a clone is
    // switched off cannot disturb the iteration.
    for (const Ref<Object>& clone : std::exchange(found->second.spawneds, {})) {
        if (clone) {
            found->second.Free(*clone);
        }
    }
}

void PoolGameObjectMgr::Despawn(Object& go, bool isDestroy) {
    for (auto& [name, entry] : m_Prefabs) {
        // Measured while the clone still counts. With a limit of 1 and two in use, the first to
        // return is destroyed (1 < 2) and the second is kept.
        const bool isKept = !isDestroy && !entry.IsOverLimit();
        // A clone that no entry has in use, such as one already free, is left alone.
        if (std::erase(entry.spawneds, Ref<Object>(go)) == 0) {
            continue;
        }
        if (isKept) {
            entry.Free(go);
        } else {
            Engine::Destroy(go);
        }
        return;
    }
}

void PoolGameObjectMgr::DespawnAll() {
    for (const auto& [name, entry] : m_Prefabs) {
        Despawn(name);
    }
}

void PoolGameObjectMgr::DestroyAll() {
    // The entries themselves remain, so each name can still be spawned afterwards.
    for (auto& [name, entry] : m_Prefabs) {
        DestroyEach(entry.spawneds);
        DestroyEach(entry.despawneds);
    }
}

} // namespace Core
