#pragma once

#include "framework/events/EconomyEvents.h"
#include "framework/events/ProgressEvents.h"
#include "framework/types/Rarity.h"
#include "meta/quests/goals/EventGoal.h"

class DailyLoginGoal final : public EventGoal<OpenNewDayEventArgs> {};
class ClaimOfflineRewardGoal final : public EventGoal<ClaimOfflineRewardEventArgs> {};
class UpgradeUnitGoal final : public EventGoal<UpgradeUnitSuccessEventArgs> {};
class WatchAdsGoal final : public EventGoal<WatchAdSuccessEventArgs> {};

class WatchStaminaAdsGoal final : public EventGoal<WatchAdSuccessEventArgs> {
    bool Counts(const WatchAdSuccessEventArgs& args) const override;
};

class DailyQuestCompleteGoal final : public EventGoal<DailyQuestGoalCompleteEventArgs> {
    bool Counts(const DailyQuestGoalCompleteEventArgs& args) const override { return args.QuestId != -1; }
};

/// The amount spent of that `CurrencyType`. Without one it counts nothing.
class ConsumeCurrencyGoal final : public EventGoal<ConsumeCurrencyEventArgs> {
    void OnEvent(const ConsumeCurrencyEventArgs& args) override;
};

/// Openings of the `ChestType` that the whole text names, or of any chest without one.
class OpenChestGoal final : public EventGoal<OpenChestSuccessEventArgs> {
    void OnActivate() override;
    bool Counts(const OpenChestSuccessEventArgs& args) const override;

    std::optional<ChestType> m_RequireChestType;
};

/// The cards owned of that `Rarity`, or of any without one, counted anew after each chest and each offer.
class CollectUnitGoal final : public EventGoal<OpenChestSuccessEventArgs> {
    void OnActivate() override;
    void OnDeactivate() override;
    void OnEvent(const OpenChestSuccessEventArgs&) override { CountCards(); }

    void OnBuyOffer(const BuyOfferEventArgs&) { CountCards(); }
    void CountCards();

    std::optional<Rarity> m_RequireRarity;
};

/// The cards at that level or above, counted anew after each upgrade.
class UpgradeUnitToLevelGoal final : public EventGoal<UpgradeUnitSuccessEventArgs> {
    void OnEvent(const UpgradeUnitSuccessEventArgs& args) override;
};
