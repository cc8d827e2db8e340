#pragma once

#include "battle/shared/ActorVariable.h"
#include "battle/waves/WaveThreats.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/CombatEvents.h"
#include "framework/events/EconomyEvents.h"
#include "framework/events/ProgressEvents.h"
#include "framework/events/TowerEvents.h"
#include "framework/hosts/BaseScene.h"

class ActorFactory;
class ChapterAffixFactory;
class ChapterAffixTable;
class ChapterSpawner;
class Grid2D;
class SOStorageTower;
class SOVfxEvent;
struct ChapterData;
struct ChapterSave;

/// The host of the battle scene. It builds the current chapter from its record, writes the battle back into that record
/// after every wave, and decides victory and defeat. The screens talk to it only through events and shared variables.
///
/// It builds on what the menu has started, so "Game" is never the first scene.
class ChapterMode final : public BaseScene {
public:
    /// The hero whom the second tutorial brings.
    static constexpr int FirstHeroId = 0;

    static void Describe(Engine::Schema<ChapterMode>& schema);

    /// Each is an `Error` before the battle's start has set it.
    const ::ChapterData& ChapterData() const;
    ::ChapterSave& ChapterSave() const;
    const ChapterAffixTable& ChapterAffixData() const;
    ::ActorFactory& ActorFactory() const;
    ::Grid2D& Grid2D() const { return *m_Grid2D; }

    /// Does nothing without a map.
    void SpawnHero(int id);

    /// From now on, in every battle of this installation, a fallen fence is a defeat at once.
    static void SpendRevive();

    // The scene's wiring, all of it required.

    Engine::Ref<ChapterSpawner> Spawner;
    Engine::Variable<int>* Exp = nullptr;
    Engine::Variable<int>* Level = nullptr;
    Engine::Variable<int>* CurrentWave = nullptr;
    Engine::Variable<float>* Wood = nullptr;
    Engine::Variable<float>* TimeScale = nullptr;
    Engine::Variable<int>* TowerBuyCount = nullptr;
    Engine::Variable<float>* TowerAvgCostBuy = nullptr;
    Engine::Variable<float>* TowerCostMultiplier = nullptr;
    Engine::Variable<float>* TowerCostReduction = nullptr;
    SOStorageTower* TowerStorage = nullptr;
    SOVfxEvent* VfxEvent = nullptr;
    ActorVariable* MapReference = nullptr;
    ActorVariable* FenceReference = nullptr;
    ActorVariable* HeroReference = nullptr;
    ::ChapterAffixFactory* ChapterAffixFactory = nullptr;
    std::string VfxMergeId;

private:
    void OnScenePreload() override {}
    void OnModeStart() override;
    void OnModeUpdate() override;
    void OnModeDestroy() override;

    // The start
    void RestoreVariables();
    void RestoreAffixes();
    void BuildField();
    void Listen();

    template <class Visitor>
    void ForEachHandler(Visitor visit);

    // The result
    void CheckResult();
    void OnWin();
    void OnLose();
    void OnEndGame();

    // Towers
    void OnBuyTowerSuccessHandler(const BuyTowerSuccessEventArgs&);
    void OnMergeTowerSuccessHandler(const MergeTowerSuccessEventArgs& args);
    void OnSellTowerSuccessHanlder(const SellTowerSuccessEventArgs&);
    void OnMoveTowerSuccessHanlder(const MoveTowerSuccessEventArgs&);

    // Waves
    void OnStartWaveHandler(const StartWaveEventArgs&);
    void OnStartSpawnWaveHandler(const StartSpawnWaveEventArgs&);
    void OnDamageAfterHitHandler(const DamageAfterHitEventArgs& args);
    void OnActorDieHandler(const ActorDieEventArgs& args);
    void OnEndSpawnWaveHandler(const EndSpawnWaveEventArgs& args);
    Engine::Routine FinishWave(int waveId);
    void TakeSnapshot();

    // What the player gains
    void OnCollectAffixSuccessHandler(const CollectAffixSuccessEventArgs& args);
    void OnFactoryChangedHandler(int affixId);
    void OnCollectCurrency(const CollectCurrencyEventArgs& args);
    void OnChapterLevelUpHandler(const ChapterLevelUpEventArgs&) { OnExpChanged(); }
    void OnExpChanged();
    void OnHideNewHeroHandler(const HideNewHeroEventArgs&);
    void OnWatchAdSuccessHandler(const WatchAdSuccessEventArgs& args);
    void AddCostReduction(std::string_view statName, float value);

    void OnTimeScaleChanged();
    void PlaySound(const std::string& cue) const;

    const ::ChapterData* m_ChapterData = nullptr;
    ::ChapterSave* m_ChapterSave = nullptr;
    std::shared_ptr<::ActorFactory> m_ActorFactory;
    Engine::Ref<::Grid2D> m_Grid2D;
    WaveThreats m_Threats;

    /// From the start until the result is decided.
    bool m_CheckingResult = false;

    /// A wave's end is recorded once all the frame's events are delivered. Before that, wood that has landed would be
    /// counted again when it is announced, and a merge would have taken two towers without yet giving one.
    bool m_IsSnapshotDue = false;
};
