/*
 * Turns loot into filled reward slots. `CreateSlots` calls `CreateSlot` for each loot, which picks
 * a template by the loot's type, clones it under the parent and passes the clone to
 * `SetupItemFromLoot`. That method tells the kinds of loot apart and hands over to one of the
 * small setup functions above it. The slots belong to the parent object, from which `DestroySlots`
 * later removes them.
 */
#include "player/rewards/RewardItemSlotHandler.h"

#include "engine/core/Log.h"
#include "framework/hosts/BaseScene.h"
#include "framework/icons/IconDatabase.h"
#include "framework/views/UIMgr.h"
#include "player/loot/LootMgr.h"

namespace {

IconDatabase& Icons() {
    return GameCore::UI().SceneController()->IconDatabase();
}

void SetupCurrency(const UIItemSlot& slot, CurrencyType type, int amount) {
    slot.SetText(std::to_string(amount));
    slot.SetIcon(Icons().GetCurrencyIcon(type));
    slot.SetFrame(Icons().GetCurrencyFrame(type));
}

void SetupUnitCard(const UIItemSlot& slot, std::string_view unitId, int amount, Rarity rarity) {
    // Cards read as a count, so 3 gives "x3", while currency and stamina show the bare number.
    slot.SetText(Engine::Format("x{0}", amount));
    slot.SetIcon(Icons().GetUnitIcon(unitId));
    slot.SetFrame(Icons().GetItemSlotFrame(rarity));
}

void SetupStamina(const UIItemSlot& slot, int amount) {
    slot.SetText(std::to_string(amount));
}

} // namespace

RewardItemSlotHandler::RewardItemSlotHandler() : m_LootFactory(GameCore::Loot().Factory()) {}

void RewardItemSlotHandler::SetupItemFromLoot(Engine::Ref<UIItemSlot> slot, const LootPtr& loot) const {
    if (!slot || !loot) {
        Engine::Log::Error("Missing item or loot");
        return;
    }
    // A slot may be filled more than once. Without this it would keep the click action of the loot
    // it showed before.
    slot->Reset();
    // Currency and cards are recognised by class, since the currency type, the unit and the rarity
    // are known only to those classes. Stamina needs just the amount, so its type is enough. Any
    // other loot leaves the slot's text and images as they were.
    if (const auto* currency = dynamic_cast<const CurrencyLoot*>(loot.get())) {
        SetupCurrency(*slot, currency->CurrencyType(), loot->Amount());
    } else if (const auto* cards = dynamic_cast<const UnitCardLoot*>(loot.get())) {
        SetupUnitCard(*slot, cards->UnitId(), loot->Amount(), cards->Rarity());
    } else if (loot->LootType() == LootType::Stamina) {
        SetupStamina(*slot, loot->Amount());
    }
}

void RewardItemSlotHandler::SetupItemFromLoot(Engine::Ref<UIItemSlot> slot, const LootParams& description) const {
    SetupItemFromLoot(slot, m_LootFactory->CreateLoot(description));
}

UIItemSlot* RewardItemSlotHandler::CreateSlot(const ItemSlotSet& templates, const LootPtr& loot,
                                              Engine::Object& parent) const {
    // A null loot ends here as a null result, without the error that `SetupItemFromLoot` would
    // log.
    const ItemSlotLoader* loader = loot ? templates.GetItemLoader(loot->LootType()) : nullptr;
    if (!loader || !loader->ItemPrefab()) {
        return nullptr;
    }
    UIItemSlot& slot = Engine::Instantiate(loader->ItemPrefab(), {.parent = &parent});
    SetupItemFromLoot(slot, loot);
    return &slot;
}

std::vector<Engine::Ref<UIItemSlot>> RewardItemSlotHandler::CreateSlots(const ItemSlotSet& templates,
                                                                        std::span<const LootPtr> loots,
                                                                        Engine::Object& parent) const {
    std::vector<Engine::Ref<UIItemSlot>> slots;
    for (const LootPtr& loot : loots) {
        // The result can be shorter than `loots`: of five with one lacking a template, four slots
        // come back. An index into the result therefore need not match one into `loots`.
        if (UIItemSlot* slot = CreateSlot(templates, loot, parent)) {
            slots.emplace_back(slot);
        }
    }
    return slots;
}

// Takes every child of `parent`, whether or not it was made here, so the parent should hold
// nothing but slots.
void RewardItemSlotHandler::DestroySlots(const Engine::Object& parent) {
    for (const auto& slot : parent.Children()) {
        // It lingers until the frame's end.
        slot->SetActive(false);
        Engine::Destroy(*slot);
    }
}
