/*
 * Hands the player's save defaults, reward components and flying pieces to the class registry in
 * one call.
 */
#include "player/RegisterPlayer.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "player/collect/CollectObjects.h"
#include "player/records/quests/QuestReward.h"
#include "player/rewards/SlotReveal.h"
#include "player/rewards/UIReward_Receive.h"
#include "player/save/SaveDefaults.h"

// The lists hold concrete classes. BaseCollectObject and BaseLootCollector are left out: both have
// pure virtual methods, so neither can be created.
void RegisterPlayerClasses(Engine::ClassRegistry& registry) {
    // A new player's records
    registry.Add<CurrencyBagSaveDefault, StaminaSaveDefault, ChapterBagSaveDefault, TutorialSaveDefault,
                 UnlockSaveDefault, RateSaveDefault, RemoteConfigSaveDefault, SettingSaveDefault, AssetSaveDefault,
                 PlayerQuestSaveDefault, DailyQuestSaveDefault, AchievementSaveDefault, ChestsSaveDefault,
                 DailyRewardSaveDefault, OffersSaveDefault>();

    // Loot and rewards
    registry.Add<QuestReward, LootItemLoader, UIItemSlot, SlotReveal, UIReward_Receive>();

    // Flying pieces and their counters
    registry.Add<CurrencyCollectObject, WoodCollectObject, StaminaCollectObject>();
    // Gold, gem and wood counters all report LootType::Currency, so it takes separate classes to
    // tell them apart.
    registry.Add<GoldLootCollector, GemLootCollector, WoodCurrencyLootCollector, StaminaLootCollector>();
}
