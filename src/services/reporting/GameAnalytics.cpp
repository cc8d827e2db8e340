/*
 * Translates the game's events into analytics events. `Subscribe` attaches the listed handlers to
 * the game's event hub and `Unsubscribe` takes them off; each handler picks out the facts worth
 * reporting and passes them to `FirebaseMgr::LogEvent`, which drops them until the platform is
 * ready. What an event does not carry, such as the chapter, the wave or a card's rarity, is looked
 * up in the save or the database at that moment.
 */
#include "services/reporting/GameAnalytics.h"

#include "data/Database.h"
#include "engine/core/Quote.h"
#include "engine/text/Format.h"
#include "framework/core/GameCore.h"
#include "player/save/GameData.h"
#include "services/advertising/AdPlacement.h"
#include "services/reporting/FirebaseMgr.h"
#include "services/reporting/IFenceHealth.h"

using Engine::ToText;

namespace {

// Gives the id alone, so unlike `LogCurrentWave` it needs no chapter record.
int CurrentChapterId() {
    return GameData::S()->ChapterBag.CurrentChapter;
}

} // namespace

// The one list of handlers for both subscribing and unsubscribing. A handler takes effect only if
// it is named here, and one named here is also taken off again.
template <class Visitor>
void GameAnalytics::ForEachHandler(Visitor visit) {
    visit(&GameAnalytics::OnStartChapter);
    visit(&GameAnalytics::OnStartSpawnWave);
    visit(&GameAnalytics::OnGameLose);
    visit(&GameAnalytics::OnShowAbility);
    visit(&GameAnalytics::OnCollectAffix);
    visit(&GameAnalytics::OnGameWin);
    visit(&GameAnalytics::OnWatchAd);
    visit(&GameAnalytics::OnTutorialNextStep);
    visit(&GameAnalytics::OnOpenChest);
    visit(&GameAnalytics::OnGainCurrency);
    visit(&GameAnalytics::OnConsumeCurrency);
    visit(&GameAnalytics::OnQuestChangeStage);
    visit(&GameAnalytics::OnGainUnitCard);
    visit(&GameAnalytics::OnConsumeUnitCard);
}

void GameAnalytics::Subscribe() {
    ForEachHandler([this](auto handler) { GameCore::Event().Subscribe(this, handler); });
}

void GameAnalytics::Unsubscribe() {
    ForEachHandler([this](auto handler) { GameCore::Event().Unsubscribe(this, handler); });
}

// The battle

void GameAnalytics::OnStartChapter(const StartChapterEventArgs& args) {
    m_Service.LogEvent("play_chapter", {{"chapter_id", args.ChapterId}});
}

void GameAnalytics::OnStartSpawnWave(const StartSpawnWaveEventArgs& args) {
    // The game's event names only the wave, so the chapter comes from the save.
    m_Service.LogEvent("start_wave", {{"chapter_id", CurrentChapterId()}, {"wave_id", args.WaveId}});
}

void GameAnalytics::OnGameLose(const GameLoseEventArgs&) {
    // The losing event has no data that is used here; chapter and wave are those of the save when
    // the handler runs.
    LogCurrentWave("lose");
}

void GameAnalytics::OnShowAbility(const ShowAbilityEventArgs& args) {
    // One event for each ability on offer: a choice of three logs three, and an empty one logs
    // nothing.
    for (const AffixData* affix : args.AffixData) {
        m_Service.LogEvent("show_ability", {{"id", affix->Id}});
    }
}

void GameAnalytics::OnCollectAffix(const CollectAffixSuccessEventArgs& args) {
    // The event may come without an affix, and then there is no id to report.
    if (args.AffixData) {
        m_Service.LogEvent("collect_ability", {{"id", args.AffixData->Id}});
    }
}

void GameAnalytics::OnGameWin(const GameWinEventArgs&) {
    // The health is read from the fence in the world. Without a fence, the completed chapter is
    // not logged at all.
    if (const auto* fence = Engine::World::Get().FindFirst<IFenceHealth>()) {
        const double health = fence->HealthFraction();
        // `percent_health` carries what `HealthFraction` returns, with no scaling.
        m_Service.LogEvent("chapter_completed", {{"chapter_id", CurrentChapterId()}, {"percent_health", health}});
    }
}

void GameAnalytics::OnWatchAd(const WatchAdSuccessEventArgs& args) {
    // `AdMgr` fires this event for each rewarded advertisement watched to the reward, but only the
    // doubled wood at the end of a wave is reported from here.
    if (args.AdType == AdType::Rewarded && args.AdPlacement == AdPlacement::CollectWoodEndWaveX2) {
        m_Service.LogEvent("claim_wood_end_wave_x2");
    }
}

void GameAnalytics::OnTutorialNextStep(const TutorialNextStepEventArgs& args) {
    // For every step, whatever the name says.
    m_Service.LogEvent("tutorial_complete", {{"tut_id", args.TutId}, {"step_id", args.StepId}});
}

void GameAnalytics::LogCurrentWave(std::string_view name) const {
    // With no current chapter in the save, nothing is logged. Otherwise id and wave come from the
    // same record, so they belong together.
    if (const ChapterSave* chapter = GameData::S()->ChapterBag.GetCurrentChapter()) {
        m_Service.LogEvent(name, {{"chapter_id", chapter->Id}, {"wave_id", chapter->CurrentWave}});
    }
}

// The economy

void GameAnalytics::OnOpenChest(const OpenChestSuccessEventArgs& args) {
    m_Service.LogEvent("open_chest", {{"type", ToText(args.type)}});
}

void GameAnalytics::OnGainCurrency(const GainCurrencyEventArgs& args) {
    LogCurrency("gain_currency", args.Type, args.Amount);
}

void GameAnalytics::OnConsumeCurrency(const ConsumeCurrencyEventArgs& args) {
    LogCurrency("consume_currency", args.Type, args.Amount);
}

void GameAnalytics::OnQuestChangeStage(const QuestChangeStageEventArgs& args) {
    // A quest passes through several states, and only the change to success is reported.
    if (args.QuestState == QuestStateEnum::Success) {
        m_Service.LogEvent("quest_complete", {{"type", ToText(args.QuestType)}, {"id", args.QuestId}});
    }
}

void GameAnalytics::OnGainUnitCard(const GainUnitCardEventArgs& args) {
    LogUnitCard("gain_unit_card", args.UnitId, args.Amount);
}

void GameAnalytics::OnConsumeUnitCard(const ConsumeUnitCardEventArgs& args) {
    LogUnitCard("consume_unit_card", args.UnitId, args.Amount);
}

// Gains and expenses have the same parameters and are told apart by the event's name alone; the
// amount is passed on as it came.
void GameAnalytics::LogCurrency(std::string_view name, CurrencyType type, double amount) const {
    m_Service.LogEvent(name, {{"type", ToText(type)}, {"amount", amount}});
}

void GameAnalytics::LogUnitCard(std::string_view name, const std::string& unitId, int amount) const {
    // The game's event has no rarity, so it is looked up by the unit's id. An unknown id gives a
    // warning instead of an event with a parameter missing.
    const AllyData* ally = Database::S()->Ally().GetData(unitId);
    if (!ally) {
        Engine::Log::Warning(R"("{}" is not reported: there is no ally {})", name, Engine::Quote(unitId));
        return;
    }
    // The rarity is converted to its enumeration first, so that `ToText` receives a `Rarity` and
    // not the type in which the data holds it.
    m_Service.LogEvent(name,
                       {{"id", unitId}, {"rarity", ToText(static_cast<Rarity>(ally->rarity))}, {"amount", amount}});
}

// The grid

void GameAnalytics::OnStartWaveEmptyTower(const StartWaveEmptyTowerEventArgs&) {
    m_Service.LogEvent("start_wave_lane_empty");
}

void GameAnalytics::OnBuyTowerFulled(const BuyTowerFulledEventArgs&) {
    m_Service.LogEvent("queue_fulled");
}

void GameAnalytics::OnBuyTower(const BuyTowerSuccessEventArgs&) {
    m_Service.LogEvent("buy_tower");
}

void GameAnalytics::OnSellTower(const SellTowerSuccessEventArgs&) {
    m_Service.LogEvent("sell_tower");
}

void GameAnalytics::OnMoveTower(const MoveTowerSuccessEventArgs&) {
    m_Service.LogEvent("move_tower");
}

void GameAnalytics::OnGridNodeFilled(const GridNodeFilledEventArgs&) {
    // Adds the chapter and wave from the save, as for a lost game, and so logs nothing without a
    // current chapter.
    LogCurrentWave("full_tower_first_time");
}

void GameAnalytics::OnMergeTower(const MergeTowerSuccessEventArgs& args) {
    m_Service.LogEvent("merge_tower", {{"level", args.TowerId}});
}
