#pragma once

#include "engine/scene/DataAsset.h"
#include "engine/scene/Template.h"

#include <map>

/// The catalogue of visual effects: `"vfx": [{"id": "Merge", "prefab": "Effects/Merge"}]`.
class SOVfxData final : public Engine::DataAsset {
public:
    struct VfxItem {
        static void Describe(Engine::Schema<VfxItem>& schema);

        std::string Id;
        Engine::Template<> Prefab;
    };

    static void Describe(Engine::Schema<SOVfxData>& schema);

    /// Null for an id that is not listed.
    const VfxItem* Get(std::string_view id) const;

private:
    /// An id that is listed twice is an `Error`.
    void OnLoad() override;

    std::vector<VfxItem> m_Vfx;
    std::map<std::string_view, const VfxItem*> m_RuntimeDictionary;
};
