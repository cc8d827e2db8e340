#include "player/RegisterPlayer.h"

#include "engine/scene/schema/ClassRegistry.h"
#include "player/records/quests/QuestReward.h"
#include "player/save/SaveDefaults.h"

void RegisterPlayerClasses(Engine::ClassRegistry& registry) {
    // A new player's records
    registry.Add<CurrencyBagSaveDefault, StaminaSaveDefault, ChapterBagSaveDefault, TutorialSaveDefault,
                 UnlockSaveDefault, RateSaveDefault, RemoteConfigSaveDefault, SettingSaveDefault, AssetSaveDefault,
                 PlayerQuestSaveDefault, DailyQuestSaveDefault, AchievementSaveDefault, ChestsSaveDefault,
                 DailyRewardSaveDefault, OffersSaveDefault>();

    // Loot and rewards
    registry.Add<QuestReward>();
}
