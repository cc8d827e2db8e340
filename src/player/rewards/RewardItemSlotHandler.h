#pragma once

#include "player/loot/LootFactory.h"
#include "player/rewards/ItemSlotSet.h"

/// Fills item slots from loot, with the pictures of the scene's `IconDatabase`. The scene's host owns one.
class RewardItemSlotHandler {
public:
    /// Needs the modules running.
    RewardItemSlotHandler();

    /// Drops the slot's click action and fills it. A stamina slot keeps the pictures of its template, and the
    /// `NullLoot` fills nothing. A missing slot or loot is logged as an error.
    void SetupItemFromLoot(Engine::Ref<UIItemSlot> slot, const LootPtr& loot) const;
    void SetupItemFromLoot(Engine::Ref<UIItemSlot> slot, const LootParams& description) const;

    /// A new, filled slot under `parent`. Null when the set has no template for that type of loot.
    UIItemSlot* CreateSlot(const ItemSlotSet& templates, const LootPtr& loot, Engine::Object& parent) const;

    /// The same for each loot in order, leaving out those without a template.
    std::vector<Engine::Ref<UIItemSlot>> CreateSlots(const ItemSlotSet& templates, std::span<const LootPtr> loots,
                                                     Engine::Object& parent) const;

    /// Empties `parent`, which may be filled again in the same frame.
    static void DestroySlots(const Engine::Object& parent);

private:
    Engine::Ref<LootFactory> m_LootFactory;
};
