/*
 * Declares the link between the game's event bus and Firebase: event handlers, most of them
 * private, each of which takes the arguments of one event, and three private helpers that log a
 * wave, a currency or a unit card under a given name. The object holds nothing but a reference to
 * the service, so it has no state of its own to keep in step between events.
 */
#pragma once

#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/EconomyEvents.h"
#include "framework/events/ProgressEvents.h"
#include "framework/events/TowerEvents.h"

class FirebaseMgr;

/// Turns the events of the game into those of the analytics service.
class GameAnalytics final : public Engine::Tracked {
public:
    // Keeps the reference and no copy, so the service must outlive this object. Nothing is
    // subscribed here; that takes a call of `Subscribe`.
    explicit GameAnalytics(const FirebaseMgr& service) : m_Service(service) {}

    /// On the running scene's bus.
    void Subscribe();
    void Unsubscribe();

    // These are switched off: `Subscribe` leaves them out.

    void OnStartWaveEmptyTower(const StartWaveEmptyTowerEventArgs& args);
    void OnBuyTowerFulled(const BuyTowerFulledEventArgs& args);
    void OnBuyTower(const BuyTowerSuccessEventArgs& args);
    void OnSellTower(const SellTowerSuccessEventArgs& args);
    void OnMoveTower(const MoveTowerSuccessEventArgs& args);
    void OnGridNodeFilled(const GridNodeFilledEventArgs& args);
    void OnMergeTower(const MergeTowerSuccessEventArgs& args);

private:
    // A template without a body here, so its definition has to be visible in the source file that
    // calls it.
    template <class Visitor>
    static void ForEachHandler(Visitor visit);

    void OnStartChapter(const StartChapterEventArgs& args);
    void OnStartSpawnWave(const StartSpawnWaveEventArgs& args);
    void OnGameLose(const GameLoseEventArgs& args);
    void OnShowAbility(const ShowAbilityEventArgs& args);
    void OnCollectAffix(const CollectAffixSuccessEventArgs& args);
    void OnGameWin(const GameWinEventArgs& args);
    void OnWatchAd(const WatchAdSuccessEventArgs& args);
    void OnTutorialNextStep(const TutorialNextStepEventArgs& args);
    void OnOpenChest(const OpenChestSuccessEventArgs& args);
    void OnGainCurrency(const GainCurrencyEventArgs& args);
    void OnConsumeCurrency(const ConsumeCurrencyEventArgs& args);
    void OnQuestChangeStage(const QuestChangeStageEventArgs& args);
    void OnGainUnitCard(const GainUnitCardEventArgs& args);
    void OnConsumeUnitCard(const ConsumeUnitCardEventArgs& args);

    // Takes only the event's name, so the wave has to come from somewhere other than the
    // arguments.
    void LogCurrentWave(std::string_view name) const;
    void LogCurrency(std::string_view name, CurrencyType type, double amount) const;
    void LogUnitCard(std::string_view name, const std::string& unitId, int amount) const;

    const FirebaseMgr& m_Service;
};
