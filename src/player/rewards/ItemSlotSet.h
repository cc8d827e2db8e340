#pragma once

#include "engine/scene/DataAsset.h"
#include "engine/scene/Template.h"
#include "framework/types/LootType.h"
#include "player/rewards/UIItemSlot.h"

/// The slot template for one type of loot.
class ItemSlotLoader {
public:
    static void Describe(Engine::Schema<ItemSlotLoader>& schema);

    LootType ItemType() const { return m_ItemType; }
    const Engine::Template<UIItemSlot>& ItemPrefab() const { return m_ItemPrefab; }

private:
    LootType m_ItemType = LootType::None;
    Engine::Template<UIItemSlot> m_ItemPrefab;
};

/// The slot templates of one view.
class ItemSlotSet {
public:
    static void Describe(Engine::Schema<ItemSlotSet>& schema);

    /// The first of that type, or null.
    const ItemSlotLoader* GetItemLoader(LootType type) const;
    bool HasItemLoader(LootType type) const { return GetItemLoader(type) != nullptr; }

protected:
    std::vector<ItemSlotLoader> m_Loaders;
};

/// A set that several views share. The game's is the asset "LootItemLoader".
class LootItemLoader final : public Engine::DataAsset, public ItemSlotSet {
public:
    static void Describe(Engine::Schema<LootItemLoader>& schema);
};
