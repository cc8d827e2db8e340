/*
 * Registers the content fields that fill a set of slot templates, and finds the template for a
 * type of loot by a linear scan.
 */
#include "player/rewards/ItemSlotSet.h"

#include "engine/scene/schema/Schema.h"

#include <algorithm>

void ItemSlotLoader::Describe(Engine::Schema<ItemSlotLoader>& schema) {
    schema.Required("itemType", &ItemSlotLoader::m_ItemType);
    schema.Field("itemPrefab", &ItemSlotLoader::m_ItemPrefab);
}

void ItemSlotSet::Describe(Engine::Schema<ItemSlotSet>& schema) {
    schema.Field("loaders", &ItemSlotSet::m_Loaders);
}

const ItemSlotLoader* ItemSlotSet::GetItemLoader(LootType type) const {
    // If two loaders share a type, the earlier one wins. The pointer leads into `m_Loaders` and is
    // good only while that list is unchanged.
    const auto found = std::ranges::find(m_Loaders, type, &ItemSlotLoader::ItemType);
    return found == m_Loaders.end() ? nullptr : &*found;
}

void LootItemLoader::Describe(Engine::Schema<LootItemLoader>& schema) {
    schema.Field("loaders", &LootItemLoader::m_Loaders);
}
