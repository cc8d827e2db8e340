#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/icons/SpriteAtlasLoader.h"
#include "framework/types/CurrencyType.h"
#include "framework/types/Rarity.h"

#include <map>
#include <span>

/// Finds the small pictures of item slots, reward cards and ability lists. One that is missing is null.
class IconDatabase final : public Engine::DataAsset {
public:
    class AtlasSet {
    public:
        static void Describe(Engine::Schema<AtlasSet>& schema);

        std::span<const SpriteAtlasLoader> AtlasLoaders() const { return m_AtlasLoaders; }

        /// An `Error` when two loaders have one tag.
        void InitLookup();

        /// Null for an unknown tag, as every tag is before `InitLookup`.
        SpriteAtlasLoader* GetSpriteLoader(std::string_view atlasTag);
        bool HasAtlasLoader(std::string_view atlasTag) const { return m_AtlasLookup.contains(atlasTag); }

        void ReleaseAllAtlases();
        void ReleaseUnusedAtlases();
        void ResetRefCount();

    private:
        std::vector<SpriteAtlasLoader> m_AtlasLoaders;
        /// Positions in the list.
        std::map<std::string, std::size_t, std::less<>> m_AtlasLookup;
    };

    static void Describe(Engine::Schema<IconDatabase>& schema);

    /// Builds the lookup anew. The counts stay.
    void Initialize() { m_AtlasSet.InitLookup(); }

    AtlasSet& Atlases() { return m_AtlasSet; }

    /// `atlasTag` is one of `AtlasTag`.
    const Engine::Sprite* GetIcon(std::string_view key, std::string_view atlasTag);

    const Engine::Sprite* GetCurrencyIcon(CurrencyType currencyType);

    /// Gold's frame for a currency that has none.
    const Engine::Sprite* GetCurrencyFrame(CurrencyType currencyType);

    const Engine::Sprite* GetItemSlotFrame(Rarity rarity);
    const Engine::Sprite* GetUnitIcon(std::string_view unitId);

    /// By the `Icon` of an ability's row.
    const Engine::Sprite* GetAffixIcon(std::string_view icon);

private:
    /// So that a doubled tag is found with the other faults of the content.
    void OnLoad() override { Initialize(); }

    AtlasSet m_AtlasSet;
};
