#pragma once

#include "player/records/progress/ChapterBagSave.h"
#include "player/records/progress/TutorialSave.h"
#include "player/records/progress/UnlockSave.h"
#include "player/records/quests/AchievementSave.h"
#include "player/records/quests/DailyQuestSave.h"
#include "player/records/quests/PlayerQuestSave.h"
#include "player/records/rewards/DailyRewardSave.h"
#include "player/records/rewards/OfflineRewardSave.h"
#include "player/records/settings/RateSave.h"
#include "player/records/settings/RemoteConfigSave.h"
#include "player/records/settings/SettingSave.h"
#include "player/records/shop/ChestsSave.h"
#include "player/records/shop/OffersSave.h"
#include "player/records/wallet/AssetSave.h"
#include "player/records/wallet/CurrencyBagSave.h"
#include "player/records/wallet/StaminaSave.h"

/// All that is saved: one record for each key of the document. See docs/SAVE.md.
struct SaveRoot {
    /// What the text lacks or gives as null stays as in a new record, and unknown keys are ignored. Anything else that
    /// does not fit is an `Error` which names `source` and the place. Its times are judged as `TimeStamp::FromSave`
    /// says.
    static SaveRoot FromJson(std::string_view text, std::string source);

    /// The same for a document that is about to go into the store: its times are left as they stand, for the load that
    /// reads it to judge.
    static SaveRoot FromJsonToStore(std::string_view text, std::string source);

    std::string ToJson() const;

    CurrencyBagSave CurrencyBag;
    StaminaSave Stamina;
    ChapterBagSave ChapterBag;
    TutorialSave Tutorial;
    UnlockSave Unlock;
    RateSave Rate;
    RemoteConfigSave RemoteConfig;
    AssetSave Asset;
    AchievementSave Achievement;
    PlayerQuestSave PlayerQuest;
    DailyQuestSave DailyQuest;
    ChestsSave Chests;
    DailyRewardSave DailyReward;
    OfflineRewardSave OfflineReward;
    SettingSave Setting;
    OffersSave Offers;
};
BOOST_DESCRIBE_STRUCT(SaveRoot, (),
                      (CurrencyBag, Stamina, ChapterBag, Tutorial, Unlock, Rate, RemoteConfig, Asset, Achievement,
                       PlayerQuest, DailyQuest, Chests, DailyReward, OfflineReward, Setting, Offers))
