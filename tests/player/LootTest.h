/*
 * Base fixture for tests about loot. It writes a minimal scene, enters it, and offers short
 * builders for each kind of loot as well as readers for balances and loot lists. Derived fixtures
 * can use the host and the player's data in their own constructors, because the scene is already
 * running by then.
 */
#pragma once

#include "engine/text/Format.h"
#include "framework/hosts/BaseScene.h"
#include "player/loot/LootMgr.h"
#include "support/PlayerTest.h"

/// A new player, in a scene whose host has the icons, the slot handler and the stamina clock.
class LootTest : public PlayerTest {
protected:
    // The scene file has to exist before EnterScene loads it by name.
    LootTest() {
        WriteContent("scenes/Loot.json", R"({"children": {"Host": {"LootHost": {"iconDatabase": "IconDatabase"}}}})");
        EnterScene();
    }

    // Also serves a running test as a scene change. The host class is registered first because the
    // scene's JSON refers to it by name, and the frame lets the load take effect.
    void EnterScene() {
        Register<LootHost>();
        Engine::Scenes::Get().Load("Loot");
        Step();
    }

    static int Balance(CurrencyType type) { return Player().CurrencyBag.GetCurrency(type)->AmountInt(); }

    static LootPtr Gold(int amount) { return MakeLoot<CurrencyLoot>(CurrencyType::Gold, amount); }
    static LootPtr Gems(int amount) { return MakeLoot<CurrencyLoot>(CurrencyType::Gem, amount); }
    static LootPtr Stamina(int amount) { return MakeLoot<StaminaLoot>(amount); }
    static LootPtr Cards(std::string id, int amount, Rarity rarity = Rarity::Normal) {
        return MakeLoot<UnitCardLoot>(std::move(id), amount, rarity);
    }

    /// "Gold 10", "Stamina 3", "20 Rare 1".
    static std::vector<std::string> Names(const LootList& loots) {
        std::vector<std::string> names;
        for (const LootPtr& loot : loots) {
            // Loot that is neither currency nor cards keeps this name; both casts below give null
            // for it. The order of the list is kept, so tests can compare it directly.
            std::string kind = Engine::ToText(loot->LootType());
            if (const auto* currency = dynamic_cast<const CurrencyLoot*>(loot.get())) {
                kind = Engine::ToText(currency->CurrencyType());
            } else if (const auto* cards = dynamic_cast<const UnitCardLoot*>(loot.get())) {
                kind = cards->UnitId() + " " + Engine::ToText(cards->Rarity());
            }
            names.push_back(fmt::format("{} {}", kind, loot->Amount()));
        }
        return names;
    }

private:
    class LootHost final : public BaseScene {
        void OnScenePreload() override {}
    };
};
