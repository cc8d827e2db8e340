/*
 * Runs one battle from its saved record to victory or defeat. `OnModeStart` restores the variables
 * and abilities, builds the map, grid and fence, and only then listens. From there events drive
 * the battle: towers are placed, deaths pay wood, and a wave's end asks for a snapshot and starts
 * the routine that pays its reward. `OnModeUpdate` takes the snapshot and looks for a result until
 * `m_CheckingResult` is cleared. Exp, level, abilities and collected wood go into the record as
 * they change, the rest at a wave's end.
 */
#include "battle/ChapterMode.h"

#include "battle/SavedTowers.h"
#include "battle/TowerPrices.h"
#include "battle/affixes/ChapterAffixFactory.h"
#include "battle/grid/Grid2D.h"
#include "battle/grid/GridNode.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/towers/Tower.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/units/actors/Map.h"
#include "battle/units/effects/AudioComponent.h"
#include "battle/units/effects/SOVfxEvent.h"
#include "battle/units/factory/ActorFactory.h"
#include "battle/waves/ChapterSpawner.h"
#include "data/Database.h"
#include "data/settings/ConfigKey.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "framework/audio/AudioMgr.h"
#include "framework/text/StringExtension.h"
#include "framework/views/UIMgr.h"
#include "framework/widgets/RichTextColorHelper.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/advertising/AdMgr.h"
#include "ui/battle/UIChapter_Main.h"
#include "ui/battle/popups/UIToast_Ability.h"

#include <algorithm>

namespace {

/// The preference that is 1 until the installation's one revive has been taken.
constexpr std::string_view ReviveKey = "FirstRevial";

// Used when the general table has no value for `SilverGainPerBuy`.
constexpr float DefaultCostMultiplier = 0.2f;

/// Read while the battle loads: the pop-ups it opens by itself, and those a tap opens.
constexpr std::string_view Popups[] = {
    "UIChapter_Ability", "UIChapter_Alert",  "UIChapter_Lose",   "UIChapter_NewHero", "UIChapter_Pause",
    "UIChapter_Quit",    "UIChapter_Replay", "UIChapter_Revial", "UIChapter_Victory", "UIChapter_WaveClear",
    "UIReward_Receive",  "UIToast_Ability",  "UIToast_Message",
};

/// Seconds between a wave's last death and its rewards.
constexpr float WaveClearDelay = 1.5f;

/// Watching one of these makes up for an offer that was passed over.
constexpr std::string_view BonusPlacements[] = {AdPlacement::CollectAllAbility, AdPlacement::CollectSpecialAbility,
                                                AdPlacement::SwitchAbility,     AdPlacement::CollectWoodEndWaveX2,
                                                AdPlacement::Revival,           AdPlacement::GetAid};

template <class T>
T& Started(T* part) {
    // Turns a use before the battle's start into an `Error` that names the part, where a bare
    // pointer would be followed as null. `remove_const_t` keeps the name the same for constant and
    // changeable parts.
    if (!part) {
        Engine::Fail("the battle has no {} before its start", Engine::TypeName<std::remove_const_t<T>>());
    }
    return *part;
}

bool HasTowerOnLane(const Grid2D& grid, int lane) {
    constexpr int Columns = 5;
    for (int column = 0; column < Columns; ++column) {
        // A lane may have fewer than five cells; a missing one counts as empty.
        const GridNodeBase* cell = grid.GetNode(column, lane);
        if (cell && cell->Filled()) {
            return true;
        }
    }
    return false;
}

/// The record's 0 stands for full health, so a fence that still stands counts at least 1.
int HealthToSave(const Actor& fence) {
    const float health = fence.Health().CurrentHealth();
    // A health of 0.3 rounds to 0 and is raised to 1, while 41.6 is saved as 42. Only a fence with
    // no health left is saved as 0.
    return std::max(Engine::RoundToInt(health), health > 0.0f ? 1 : 0);
}

} // namespace

// Ties the names used in the scene's data to the fields. Each is required, which is why the rest
// of the class uses these pointers without testing them.
void ChapterMode::Describe(Engine::Schema<ChapterMode>& schema) {
    schema.Extends<BaseScene>();
    schema.Required("spawner", &ChapterMode::Spawner);
    schema.Required("exp", &ChapterMode::Exp);
    schema.Required("level", &ChapterMode::Level);
    schema.Required("currentWave", &ChapterMode::CurrentWave);
    schema.Required("wood", &ChapterMode::Wood);
    schema.Required("timeScale", &ChapterMode::TimeScale);
    schema.Required("towerBuyCount", &ChapterMode::TowerBuyCount);
    schema.Required("towerAvgCostBuy", &ChapterMode::TowerAvgCostBuy);
    schema.Required("towerCostMultiplier", &ChapterMode::TowerCostMultiplier);
    schema.Required("towerCostReduction", &ChapterMode::TowerCostReduction);
    schema.Required("towerStorage", &ChapterMode::TowerStorage);
    schema.Required("vfxEvent", &ChapterMode::VfxEvent);
    schema.Required("mapReference", &ChapterMode::MapReference);
    schema.Required("fenceReference", &ChapterMode::FenceReference);
    schema.Required("heroReference", &ChapterMode::HeroReference);
    schema.Required("chapterAffixFactory", &ChapterMode::ChapterAffixFactory);
    schema.Required("vfxMergeId", &ChapterMode::VfxMergeId);
}

const ChapterData& ChapterMode::ChapterData() const {
    return Started(m_ChapterData);
}

ChapterSave& ChapterMode::ChapterSave() const {
    return Started(m_ChapterSave);
}

const ChapterAffixTable& ChapterMode::ChapterAffixData() const {
    return Database().ChapterAffix();
}

ActorFactory& ChapterMode::ActorFactory() const {
    return Started(m_ActorFactory.get());
}

// The start and the end

template <class Visitor>
void ChapterMode::ForEachHandler(Visitor visit) {
    // `Listen` and `OnModeDestroy` both walk this list, so a new handler is added here once and is
    // subscribed and unsubscribed alike. The visitor is a generic lambda because each handler
    // takes another type of event.
    visit(&ChapterMode::OnBuyTowerSuccessHandler);
    visit(&ChapterMode::OnMergeTowerSuccessHandler);
    visit(&ChapterMode::OnStartWaveHandler);
    visit(&ChapterMode::OnEndSpawnWaveHandler);
    visit(&ChapterMode::OnActorDieHandler);
    visit(&ChapterMode::OnChapterLevelUpHandler);
    visit(&ChapterMode::OnCollectAffixSuccessHandler);
    visit(&ChapterMode::OnCollectCurrency);
    visit(&ChapterMode::OnDamageAfterHitHandler);
    visit(&ChapterMode::OnSellTowerSuccessHanlder);
    visit(&ChapterMode::OnMoveTowerSuccessHanlder);
    visit(&ChapterMode::OnStartSpawnWaveHandler);
    visit(&ChapterMode::OnHideNewHeroHandler);
    visit(&ChapterMode::OnWatchAdSuccessHandler);
}

void ChapterMode::OnModeStart() {
    BaseScene::OnModeStart();
    m_ChapterSave = GameData().ChapterBag.GetCurrentChapter();
    if (!m_ChapterSave) {
        Engine::Fail("the save has no record of its current chapter {}", GameData().ChapterBag.CurrentChapter);
    }
    // A pointer into the table, not a copy, so the row has to stay in place for as long as the
    // battle runs.
    m_ChapterData = &Database().Chapter().chapterTable[m_ChapterSave->Id];

    // Both restores must come before `Listen`. Setting `Exp` would otherwise call `OnExpChanged`,
    // which writes the not yet restored `Level` over the saved one. A change in the factory would
    // call `OnFactoryChangedHandler`, which clears the very list that `RestoreAffixes` is walking.
    RestoreVariables();
    RestoreAffixes();
    BuildField();
    Spawner->Init(*this);
    Listen();
    UI().Show(Engine::TypeName<UIChapter_Main>());
    UI().Preload(Popups);

    m_CheckingResult = true;
    // Set after `Listen`, so that `OnTimeScaleChanged` can pass the change on to the engine.
    TimeScale->SetValue(1.0f);
    Event().Fire(this, StartChapterEventArgs::Create(m_ChapterSave->Id));
    Event().Fire(this, CheckUnlockChapterEventArgs::Create(false));
    TutorialManager::Instance().Init(*this);
    App::Ad()->ShowBanner();
}

void ChapterMode::RestoreVariables() {
    // Inside this class the bare name means the accessor, so the type needs its leading `::`.
    const ::ChapterSave& record = ChapterSave();
    Exp->SetValue(record.Exp);
    Level->SetValue(record.Level);
    CurrentWave->SetValue(record.CurrentWave);
    // A record at wave 0 is a fresh chapter, which starts with the wood from the chapter's table.
    // From wave 1 on, the saved wood counts.
    Wood->SetValue(static_cast<float>(record.CurrentWave == 0 ? ChapterData().StartWood : record.Wood));
    TowerBuyCount->SetValue(record.BuyCount);
    TowerCostMultiplier->SetValue(Database().General().Float(ConfigKey::SilverGainPerBuy, DefaultCostMultiplier));
}

void ChapterMode::RestoreAffixes() {
    ChapterAffixFactory->Clear();
    for (const AffixSave& saved : ChapterSave().Affixes) {
        const AffixData* row = ChapterAffixData().GetAffixData(saved.Id);
        // An ability without a row in the table is skipped. It stays in the record until the next
        // change of the factory, when the list is rebuilt without it.
        if (!row) {
            continue;
        }
        // Each pick is added again under its own stack number, so a saved stack of 1 and 2 makes
        // two calls. The cost reduction isn't in the record and is summed up anew from these
        // picks.
        for (const int stackNumber : saved.Stack) {
            if (const StatAffix* affix = ChapterAffixFactory->AddAffix(row->Id, row->Params, stackNumber)) {
                AddCostReduction(affix->StatName(), affix->Value());
            }
        }
    }
}

void ChapterMode::BuildField() {
    // The order matters: the factory makes the map, the map carries the grid and the places for
    // fence and hero, and `SpawnHero` finds the map through `MapReference`.
    m_ActorFactory = std::make_shared<::ActorFactory>(*this);
    Map& map = ActorFactory().CreateMap(ChapterSave().Id, GetObject());
    MapReference->SetValue(map);
    m_Grid2D = map.RequireComponent<::Grid2D>();
    m_Grid2D->Generate();
    FenceReference->SetValue(ActorFactory().CreateFence(ChapterSave().Id, 0, map.FenceTrans()));
    // Until the second tutorial is complete there is no hero at the start; `OnHideNewHeroHandler`
    // brings him during that tutorial.
    if (TutorialManager::Instance().Data().IsComplete(Constant::Tut::Tut2)) {
        SpawnHero(FirstHeroId);
    }
}

void ChapterMode::SpawnHero(int id) {
    if (const auto* map = dynamic_cast<const Map*>(MapReference->Value().Get())) {
        HeroReference->SetValue(ActorFactory().CreateHero(id, map->HeroTrans()));
    }
}

void ChapterMode::Listen() {
    Exp->AddListener({this, &ChapterMode::OnExpChanged});
    TimeScale->AddListener({this, &ChapterMode::OnTimeScaleChanged});
    ChapterAffixFactory->AddListener({this, &ChapterMode::OnFactoryChangedHandler});
    ForEachHandler([this](auto handler) { Event().Subscribe(this, handler); });
}

// Undoes `Listen` pair by pair. A listener that is added there by hand needs its removal here.
void ChapterMode::OnModeDestroy() {
    BaseScene::OnModeDestroy();
    Exp->RemoveListener({this, &ChapterMode::OnExpChanged});
    TimeScale->RemoveListener({this, &ChapterMode::OnTimeScaleChanged});
    ChapterAffixFactory->RemoveListener({this, &ChapterMode::OnFactoryChangedHandler});
    ForEachHandler([this](auto handler) { Event().Unsubscribe(this, handler); });
    App::Ad()->HideBanner();
}

// The result

void ChapterMode::OnModeUpdate() {
    BaseScene::OnModeUpdate();
    // Reads the flag and clears it in one step, so each wave's end gives one snapshot. It comes
    // before `CheckResult`, because a defeat may lead to a reset of the record, which a later
    // snapshot would overwrite.
    if (std::exchange(m_IsSnapshotDue, false)) {
        TakeSnapshot();
    }
    if (m_CheckingResult) {
        CheckResult();
    }
}

void ChapterMode::CheckResult() {
    const Actor* fence = FenceReference->Value().Get();
    const bool isWon = Spawner->IsStageClear();
    // Without a fence the battle can't be lost.
    const bool isLost = fence && fence->IsDead();
    // Settled before the events below are fired, so their handlers find the battle decided, and
    // the following frames don't announce the result again.
    m_CheckingResult = !isWon && !isLost;
    if (isWon) {
        OnWin();
    }
    if (isLost) {
        OnLose();
    }
    if (isWon || isLost) {
        OnEndGame();
    }
}

void ChapterMode::OnWin() {
    Event().Fire(this, GameWinEventArgs::Create(ChapterSave().Id, ChapterSave().CurrentWave));
}

void ChapterMode::OnLose() {
    // An installation that has never stored the key reads as 1 and gets the offer. Making the
    // offer doesn't use it up; that takes a call of `SpendRevive`.
    if (Engine::Preferences::GetInt(ReviveKey, 1) == 1) {
        Event().Fire(this, ShowRevialEventArgs::Create());
    } else {
        Event().Fire(this, GameLoseEventArgs::Create());
    }
}

void ChapterMode::SpendRevive() {
    Engine::Preferences::SetInt(ReviveKey, 0);
}

void ChapterMode::OnEndGame() {
    Event().Fire(this, GameEndEventArgs::Create());
}

// Towers

void ChapterMode::OnBuyTowerSuccessHandler(const BuyTowerSuccessEventArgs&) {
    if (GridNodeBase* cell = Grid2D().GetAllyAvailableNode()) {
        cell->SetTower(&ActorFactory().CreateTower(*cell).GetObject());
    }
    PlaySound("BuyTower");
    TutorialManager::Instance().CheckBuyTowerSuccess();
}

void ChapterMode::OnMergeTowerSuccessHandler(const MergeTowerSuccessEventArgs& args) {
    // The event already names the cell, type and id of the tower to be made, so no merge rule is
    // applied here.
    if (GridNodeBase* cell = Grid2D().GetNode(args.TargetNodeX, args.TargetNodeY)) {
        VfxEvent->SpawnEffect(VfxMergeId, cell->Data().Position(), 0.0f);
        const Tower& merged = ActorFactory().CreateTowerById(*cell, static_cast<int>(args.TowerType), args.TowerId);
        cell->SetTower(&merged.GetObject());
    }
    PlaySound("Merge");
}

void ChapterMode::OnSellTowerSuccessHanlder(const SellTowerSuccessEventArgs&) {
    PlaySound("SellTower");
}

void ChapterMode::OnMoveTowerSuccessHanlder(const MoveTowerSuccessEventArgs&) {
    PlaySound("DropTower");
}

// Waves

void ChapterMode::OnStartWaveHandler(const StartWaveEventArgs&) {
    // The warning doesn't hold the wave back: spawning starts whether or not a watched lane is
    // empty. One tower anywhere on a lane is enough for it.
    constexpr int WatchedLanes[] = {0, 1, 2, 3};
    if (!std::ranges::all_of(WatchedLanes, [this](int lane) { return HasTowerOnLane(Grid2D(), lane); })) {
        Event().Fire(this, StartWaveEmptyTowerEventArgs::Create());
    }
    Spawner->StartSpawn();
    PlaySound("StartBattle");
}

void ChapterMode::OnStartSpawnWaveHandler(const StartSpawnWaveEventArgs&) {
    // The queue has to be noted before the questions below, and `OnActorDieHandler` later checks
    // deaths against it. A wave with both a boss and an elite announces only the boss.
    m_Threats.Expect(Spawner->EnemyQueue());
    if (m_Threats.HasBoss()) {
        Event().Fire(this, AppearBossEventArgs::Create(m_Threats.BossId()));
    } else if (m_Threats.HasElite()) {
        Event().Fire(this, AppearEliteEventArgs::Create());
    }
}

void ChapterMode::OnDamageAfterHitHandler(const DamageAfterHitEventArgs& args) {
    // A hit without a defender becomes `None` and makes no sound, as does a hit on anything but an
    // ally or an enemy.
    const ActorType defender = args.Defender ? args.Defender->ActorType() : ActorType::None;
    if (args.HitResult.Success && (defender == ActorType::Ally || defender == ActorType::Enemy)) {
        PlaySound("Hurt");
    }
}

void ChapterMode::OnActorDieHandler(const ActorDieEventArgs& args) {
    if (!args.Actor) {
        return;
    }
    // Fallen allies pay too.
    Wood->SetValue(Wood->Value() + args.Actor->Stat().GetValue(StatKey::CharacterWoodGain));
    // Every death is reported to the threats, and the boss counts as cleared when they answer
    // true. A grid without an `AudioComponent` sends the event without music.
    if (m_Threats.NoteDeath(args.Actor->Tagger())) {
        const auto* music = Grid2D().GetComponent<AudioComponent>();
        Event().Fire(this, ClearBossEventArgs::Create(music ? music->Data() : nullptr));
    }
}

void ChapterMode::OnEndSpawnWaveHandler(const EndSpawnWaveEventArgs& args) {
    // The wave may end in the very frame of a defeat, whose screen has reset the record by now.
    if (!m_CheckingResult) {
        return;
    }
    // The speed goes back to normal after the final wave too. That wave has no snapshot and no
    // reward here, since `CheckResult` finds the victory.
    TimeScale->SetValue(1.0f);
    if (args.FinalWave) {
        return;
    }
    // The fence hears of the wave's end after the host, so this is its health before it regenerates.
    if (const Actor* fence = FenceReference->Value().Get()) {
        // Health is the one value saved right here; the others wait for `TakeSnapshot`.
        ChapterSave().Hp = HealthToSave(*fence);
    }
    m_IsSnapshotDue = true;
    // The routine is bound to this object's life, so it doesn't resume in a battle that is gone.
    StartRoutine(UntilDestroyed(), FinishWave(args.WaveId));
}

Engine::Routine ChapterMode::FinishWave(int waveId) {
    // The reward is worked out before the wait, so a tower bought during the pause doesn't change
    // it.
    const WaveReward reward = Spawner->RewardOf(waveId);
    const int wood = FormulaHelper::GetWoodGainEndWave(TowerAvgCostBuy->Value(), TowerBuyCount->Value(),
                                                       TowerCostMultiplier->Value(), reward.towers);
    co_await Engine::Seconds(WaveClearDelay);

    // A shot that was still in the air may have felled the fence.
    if (m_CheckingResult) {
        Event().Fire(this, GameClearWaveEventArgs::Create(wood, reward.exp));
        Event().Fire(this, CompleteWaveEventArgs::Create(ChapterSave().Id, waveId));
    }
    // Cleared only after the wait, and also when the battle has been decided meanwhile. Until then
    // a late death is still checked against this wave.
    m_Threats = {};
}

void ChapterMode::TakeSnapshot() {
    ::ChapterSave& record = ChapterSave();
    record.Exp = Exp->Value();
    record.Level = Level->Value();
    record.CurrentWave = CurrentWave->Value();
    record.Wood = Engine::Truncate(Wood->Value());
    record.BuyCount = TowerBuyCount->Value();
    record.Towers = SavedTowers::Capture(*TowerStorage);
}

// What the player gains

void ChapterMode::OnCollectAffixSuccessHandler(const CollectAffixSuccessEventArgs& args) {
    const AffixData* affix = args.AffixData;
    const auto change = affix ? AffixParams::ReadStatChange(affix->Id, affix->Params, args.StackNumber) : std::nullopt;
    // Without a row, or when the row holds no change of a stat, there is neither a cost reduction
    // nor a toast.
    if (!change) {
        return;
    }
    AddCostReduction(change->statName, change->value);
    // The row has a value for each stack number, and the toast shows the one that belongs to this
    // pick.
    const std::string percentage =
        StringExtension::ToPercentage(affix->Params[AffixParams::ValueIndex(args.StackNumber)]);
    const std::string description =
        Engine::Format(Engine::Translate(affix->Desc), RichTextColorHelper::ToRichTextGreenLight(percentage));
    UI().ForceShow(Engine::TypeName<UIToast_Ability>(), nullptr, {Engine::Translate(affix->Name), description});
}

void ChapterMode::AddCostReduction(std::string_view statName, float value) {
    // Called for fresh and for restored picks alike, and they add up: 0.1 and then 0.05 make 0.15.
    // Other stats pass through without effect here.
    if (statName == StatKey::TowerCostReduction) {
        TowerCostReduction->SetValue(TowerCostReduction->Value() + value);
    }
}

void ChapterMode::OnFactoryChangedHandler(int /*affixId*/) {
    std::vector<AffixSave>& saved = ChapterSave().Affixes;
    // The list is rebuilt from the factory on each change, one entry per ability with the stack
    // numbers of its picks. `RestoreAffixes` reads it back in the same form.
    saved.clear();
    for (const ::ChapterAffixFactory::Picks& picks : ChapterAffixFactory->Affixes()) {
        AffixSave& entry = saved.emplace_back(picks.id);
        for (const std::unique_ptr<StatAffix>& affix : picks.entries) {
            entry.Stack.push_back(affix->StackCount());
        }
    }
}

void ChapterMode::OnCollectCurrency(const CollectCurrencyEventArgs& args) {
    // Not the wood in hand: some of that may have gone into towers which the record does not hold yet.
    if (args.CurrencyType == CurrencyType::Silver) {
        // Added in `double`, which holds every `int` exactly, where a `float` loses units above
        // 16,777,216. The fraction is dropped each time: 10 and 2.7 give 12. The next snapshot
        // replaces this sum with the wood in hand.
        ChapterSave().Wood = Engine::Truncate(static_cast<double>(ChapterSave().Wood) + args.Amount);
    }
}

void ChapterMode::OnExpChanged() {
    // Runs for a change of exp and for a level-up, and saves both values each time so that the
    // pair in the record belongs together.
    ChapterSave().Exp = Exp->Value();
    ChapterSave().Level = Level->Value();
}

void ChapterMode::OnHideNewHeroHandler(const HideNewHeroEventArgs&) {
    TutorialManager& tutorial = TutorialManager::Instance();
    // The same screen may close at other times, and then no hero is made. `CheckSpawnHero` comes
    // after the spawn, so the tutorial moves on with the hero already there.
    if (tutorial.IsAt(Tut2Step::CutIn)) {
        SpawnHero(FirstHeroId);
        tutorial.CheckSpawnHero();
    }
}

void ChapterMode::OnWatchAdSuccessHandler(const WatchAdSuccessEventArgs& args) {
    const bool isBonus = args.AdType == AdType::Rewarded && std::ranges::count(BonusPlacements, args.AdPlacement) > 0;
    const ConfigSave* group = GameData().RemoteConfig.GetConfig(RemoteConfigKey::Interstitial);
    // A reference into the saved game, so the decrement below changes the save itself.
    int& passedOver = GameData().CountNoClaimAbilityAndBonus;
    // Counts only for values 1 and 3 of the remote setting, and the test for more than 0 keeps the
    // count from going negative.
    if (isBonus && group && (group->Value == 1 || group->Value == 3) && passedOver > 0) {
        --passedOver;
    }
}

void ChapterMode::OnTimeScaleChanged() {
    // The battle changes its speed by setting the variable; this listener alone hands it to the
    // engine.
    Engine::Time::SetScale(TimeScale->Value());
}

void ChapterMode::PlaySound(const std::string& cue) const {
    // `cue` is a key within the "GamePlay" group of the sound table.
    Audio().PlayAnimSound(Database().Sound().soundTable["GamePlay"][cue]);
}
