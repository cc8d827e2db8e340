#pragma once

#include "framework/events/BaseEventArgs.h"
#include "framework/types/ChestType.h"
#include "framework/types/CurrencyType.h"

#include <string>

// What the player gains and spends. An amount of 0 fires no gain or consume event.

struct GainCurrencyEventArgs : Core::BaseEventArgs<GainCurrencyEventArgs> {
    CurrencyType Type = CurrencyType::None;
    float Amount = 0.0f;
};

struct ConsumeCurrencyEventArgs : Core::BaseEventArgs<ConsumeCurrencyEventArgs> {
    CurrencyType Type = CurrencyType::None;
    float Amount = 0.0f;
};

/// Unlocking a card counts as gaining one.
struct GainUnitCardEventArgs : Core::BaseEventArgs<GainUnitCardEventArgs> {
    std::string UnitId;
    int Amount = 0;
};

struct ConsumeUnitCardEventArgs : Core::BaseEventArgs<ConsumeUnitCardEventArgs> {
    std::string UnitId;
    int Amount = 0;
};

/// One flying piece has landed with its share.
struct CollectCurrencyEventArgs : Core::BaseEventArgs<CollectCurrencyEventArgs> {
    ::CurrencyType CurrencyType = ::CurrencyType::None;
    float Amount = 0.0f;
};

struct CollectStaminaEventArgs : Core::BaseEventArgs<CollectStaminaEventArgs> {
    int Amount = 0;
};

/// After the chest's last reward was revealed.
struct OpenChestSuccessEventArgs : Core::BaseEventArgs<OpenChestSuccessEventArgs> {
    ChestType type = ChestType::None;
};

/// After the offer's loot was granted.
struct BuyOfferEventArgs : Core::BaseEventArgs<BuyOfferEventArgs> {
    int id = -1;
};

struct UpgradeUnitSuccessEventArgs : Core::BaseEventArgs<UpgradeUnitSuccessEventArgs> {
    /// The unit's id.
    std::string Id;
    /// The new level.
    int Level = 0;
};

struct ClaimOfflineRewardEventArgs : Core::BaseEventArgs<ClaimOfflineRewardEventArgs> {};
