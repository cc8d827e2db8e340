#pragma once

#include "engine/scene/Template.h"
#include "framework/core/Module.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Core {

struct PoolGameObjectInfo {
    /// None means the template that the asset's name is the path of.
    Engine::Template<> Prefab;
    /// Free clones that are made in advance.
    int PreloadAmount = 0;
    /// The most clones that are kept, free or in use; negative for no limit.
    int MaxAmount = 0;
};

/// Pools by asset name, with preloading and a limit. The scene hosts do not create this module.
class PoolGameObjectMgr final : public Module {
public:
    const std::string& PoolName() const { return m_PoolName; }
    void SetPoolName(std::string name) { m_PoolName = std::move(name); }

    /// Does nothing when the name is taken, or when there is no such template.
    void AddPrefab(std::string_view assetName, PoolGameObjectInfo prefabInfo);
    bool HasPrefab(std::string_view assetName) const { return m_Prefabs.contains(assetName); }

    /// The clone that has been free the longest, or a new one. An `Error` for a name that was not added.
    Engine::Object& Spawn(std::string_view assetName);

    /// Frees every clone of this name, whatever the limit.
    void Despawn(std::string_view assetName);

    /// Frees one clone in use; destroys it instead when asked to, or when its pool is over the limit.
    void Despawn(Engine::Object& go, bool isDestroy);

    void DespawnAll();
    void DestroyAll();

    /// Forgets the clones, and leaves them as they are.
    void OnClose() override { m_Prefabs.clear(); }

private:
    struct Entry {
        void Free(Engine::Object& clone);
        bool IsOverLimit() const;

        PoolGameObjectInfo info;
        std::vector<Engine::Ref<Engine::Object>> spawneds;
        std::deque<Engine::Ref<Engine::Object>> despawneds;
    };

    std::map<std::string, Entry, std::less<>> m_Prefabs;
    std::string m_PoolName;
};

} // namespace Core
