/*
 * Looks up sprites by key in tagged atlases and counts the hits per atlas. The typed getters turn
 * a currency, rarity or id into a key and go through GetIcon, which asks AtlasSet for the loader.
 * InitLookup has to run before any lookup can succeed. The counts only rise until they are reset,
 * and they decide which atlases ReleaseUnusedAtlases lets go.
 */
#include "framework/icons/IconDatabase.h"

#include "engine/core/Quote.h"
#include "engine/text/Format.h"
#include "framework/icons/AtlasTag.h"

#include <algorithm>

void IconDatabase::Describe(Engine::Schema<IconDatabase>& schema) {
    schema.Field("atlasSet", &IconDatabase::m_AtlasSet);
}

const Engine::Sprite* IconDatabase::GetIcon(std::string_view key, std::string_view atlasTag) {
    SpriteAtlasLoader* loader = m_AtlasSet.GetSpriteLoader(atlasTag);
    const Engine::Sprite* sprite = loader && loader->IsLoaded() ? loader->Atlas()->Find(key) : nullptr;
    if (sprite) {
        // Only a hit counts, so failed lookups do not keep an atlas from being released.
        loader->IncreaseRefCount();
    }
    return sprite;
}

const Engine::Sprite* IconDatabase::GetCurrencyIcon(CurrencyType currencyType) {
    return GetIcon(Engine::ToText(currencyType), AtlasTag::CurrencyIcon);
}

const Engine::Sprite* IconDatabase::GetCurrencyFrame(CurrencyType currencyType) {
    const Engine::Sprite* frame = GetIcon(Engine::ToText(currencyType), AtlasTag::FrameIcon);
    // The failed first lookup has counted nothing, so the fallback raises the count by one at
    // most.
    return frame ? frame : GetIcon(Engine::ToText(CurrencyType::Gold), AtlasTag::FrameIcon);
}

const Engine::Sprite* IconDatabase::GetItemSlotFrame(Rarity rarity) {
    return GetIcon(Engine::ToText(rarity), AtlasTag::FrameIcon);
}

const Engine::Sprite* IconDatabase::GetUnitIcon(std::string_view unitId) {
    // Unit "7" is looked up as "Ally7".
    return GetIcon(fmt::format("Ally{}", unitId), AtlasTag::UnitIcon);
}

const Engine::Sprite* IconDatabase::GetAffixIcon(std::string_view icon) {
    return GetIcon(icon, AtlasTag::AffixIcon);
}

// AtlasSet

void IconDatabase::AtlasSet::Describe(Engine::Schema<AtlasSet>& schema) {
    schema.Field("atlasLoaders", &AtlasSet::m_AtlasLoaders);
}

void IconDatabase::AtlasSet::InitLookup() {
    m_AtlasLookup.clear();
    for (const SpriteAtlasLoader& loader : m_AtlasLoaders) {
        // The map's size before the insertion equals the loader's position: 0, 1, 2 and so on.
        // This holds because a repeated tag, which would not grow the map, ends in the error.
        if (!m_AtlasLookup.emplace(loader.AtlasTag(), m_AtlasLookup.size()).second) {
            Engine::Fail("the icon database has two atlases with the tag {}", Engine::Quote(loader.AtlasTag()));
        }
    }
}

SpriteAtlasLoader* IconDatabase::AtlasSet::GetSpriteLoader(std::string_view atlasTag) {
    const auto found = m_AtlasLookup.find(atlasTag);
    return found == m_AtlasLookup.end() ? nullptr : &m_AtlasLoaders[found->second];
}

void IconDatabase::AtlasSet::ReleaseAllAtlases() {
    std::ranges::for_each(m_AtlasLoaders, &SpriteAtlasLoader::UnloadAtlas);
}

void IconDatabase::AtlasSet::ReleaseUnusedAtlases() {
    for (SpriteAtlasLoader& loader : m_AtlasLoaders) {
        // An atlas counts as unused if no sprite was taken since the last reset. Calling this
        // straight after ResetRefCount therefore unloads them all.
        if (loader.Releasable()) {
            loader.UnloadAtlas();
        }
    }
}

void IconDatabase::AtlasSet::ResetRefCount() {
    std::ranges::for_each(m_AtlasLoaders, &SpriteAtlasLoader::ResetRefCount);
}
