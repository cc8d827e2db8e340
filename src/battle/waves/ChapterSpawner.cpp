/*
 * Turns a chapter's wave rows into enemies on the map. Init starts a routine that takes the waves
 * in order: each draws its turns into m_EnemyQueue, announces them, moves them into routines that
 * run side by side, and then waits for the field to clear. SpawnEnemy adds to the shared set of
 * active enemies and the death event removes from it, which is how the wave learns that it is
 * over. Cancelling m_Cts ends the waves and the tutorial countdown.
 */
#include "battle/waves/ChapterSpawner.h"

#include "battle/ChapterMode.h"
#include "battle/SavedTowers.h"
#include "battle/grid/Grid2D.h"
#include "battle/grid/GridNode.h"
#include "battle/shared/ActorSets.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/units/actors/Actor.h"
#include "battle/units/factory/ActorFactory.h"
#include "data/Database.h"
#include "framework/collections/IListExtension.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/CombatEvents.h"
#include "framework/events/ProgressEvents.h"
#include "player/records/progress/ChapterBagSave.h"

#include <algorithm>

namespace {

/// Enemies enter to the right of this column's cell, out of sight. A boss is wider, so it starts farther out.
constexpr int EntryColumn = 7;
constexpr float EntryDistance = 1.35f;
constexpr float BossEntryDistance = 2.25f;

/// By then the first lane check has opened the cells.
constexpr float RestoreDelay = 0.5f;

constexpr float SecondTutorialDelay = 13.0f;

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

} // namespace

void ChapterSpawner::Describe(Engine::Schema<ChapterSpawner>& schema) {
    schema.Extends<BaseSpawner>();
    schema.Required("spawnPositionOffset", &ChapterSpawner::m_SpawnPositionOffset);
    schema.Required("activeEnemies", &ChapterSpawner::m_ActiveEnemies);
    schema.Required("activeAllies", &ChapterSpawner::m_ActiveAllies);
    schema.Required("totalEnemyOfWaves", &ChapterSpawner::m_TotalEnemyOfWaves);
    schema.Required("currentWave", &ChapterSpawner::m_CurrentWave);
    schema.Required("chapterMaxWave", &ChapterSpawner::m_ChapterMaxWave);
    schema.Required("startWaveComplete", &ChapterSpawner::m_StartWaveComplete);
    schema.Required("chapterUnlockWave", &ChapterSpawner::m_ChapterUnlockWave);
}

void ChapterSpawner::Init(::ChapterMode& mode) {
    BaseSpawner::Init(mode);
    m_Waves = Waves::LoadChapter(mode.ChapterSave().Id);
    m_ChapterX = Waves::LoadScripted();
    // LoadChapter fails on an empty table, so there is a largest element to dereference.
    m_ChapterMaxWave->SetValue(std::ranges::max_element(m_Waves, {}, &SpawnWaveData::WaveId)->WaveId);

    GameCore::Event().Subscribe(this, &ChapterSpawner::OnActorDieHandler);
    GameCore::Event().Subscribe(this, &ChapterSpawner::OnGameEndHandler);

    StartRoutine(m_Cts.Token(), RunWaves());
    // This hangs on the object's lifetime instead of m_Cts, so the end of the battle does not
    // cancel the towers' return.
    StartRoutine(UntilDestroyed(), RestoreTowers());
}

void ChapterSpawner::OnDestroy() {
    m_Cts.Cancel();
    m_ActiveAllies->Clear();
    m_ActiveEnemies->Clear();
}

bool ChapterSpawner::IsWaveClear() const {
    return m_ActiveEnemies->Count() == 0 && m_EnemyQueue.empty();
}

void ChapterSpawner::OnActorDieHandler(const ActorDieEventArgs& args) {
    if (args.Actor && args.Actor->ActorType() == ActorType::Enemy) {
        m_ActiveEnemies->Remove(args.Actor);
    }
}

void ChapterSpawner::OnGameEndHandler(const GameEndEventArgs&) {
    m_Cts.Cancel();
    StopSpawn();
}

Engine::Routine ChapterSpawner::RestoreTowers() {
    co_await Engine::Seconds(RestoreDelay);
    SavedTowers::Restore(ChapterMode().ChapterSave().Towers, ChapterMode().Grid2D(), ActorFactory());
}

// Waves

Engine::Routine ChapterSpawner::RunWaves() {
    // RunWave leaves the number one past the wave it handled. With a last wave of 10, the loop
    // ends when it reads 11.
    do {
        co_await Engine::Until([this] { return m_IsWaveStarting && m_StartWaveComplete->Value(); });
        co_await RunWave();
    } while (m_CurrentWave->Value() <= m_ChapterMaxWave->Value());
    // An error ends the routine before this line, so that it cannot pass for a victory.
    m_IsCompletedSpawning = true;
}

Engine::Routine ChapterSpawner::RunWave() {
    // The banner's signal is used up at once, so the next wave has to wait for a new one.
    m_StartWaveComplete->SetValue(false);
    const int waveId = m_CurrentWave->Value();
    // A number without rows is passed over without start or end events, and the player's request
    // stays in force. With rows for 1 and 3 only, wave 2 just raises the number to 3.
    if (std::ranges::find(m_Waves, waveId, &SpawnWaveData::WaveId) == m_Waves.end()) {
        m_CurrentWave->SetValue(Engine::Truncate(waveId + 1.0));
        co_return;
    }

    QueueWave();
    const bool isFinal = waveId == m_ChapterMaxWave->Value();
    // Delivery must be immediate and come after QueueWave: listeners can read the turns from
    // EnemyQueue only until TakeTurns empties it.
    GameCore::Event().FireNow(this, StartSpawnWaveEventArgs::Create(waveId, isFinal));

    // The turns have to finish before the field is tested, because the field can be empty while a
    // turn still has enemies to send.
    co_await Engine::WhenAll(TakeTurns());
    co_await Engine::Until([this] { return IsWaveClear(); });

    GameCore::Event().Fire(this, EndSpawnWaveEventArgs::Create(waveId, isFinal));
    m_CurrentWave->SetValue(waveId + 1);
    // The request is withdrawn only here, so a StartSpawn during the running wave does not carry
    // over to the next.
    m_IsWaveStarting = false;
    co_await Engine::EndOfFrame();
}

void ChapterSpawner::QueueWave() {
    if (!TutorialManager::Instance().ConditionStartTut2()) {
        QueueTurns(m_Waves);
        return;
    }
    const int chapterId = ChapterMode().ChapterData().Id;
    const auto scripted = m_ChapterX.find(chapterId);
    if (scripted == m_ChapterX.end()) {
        Engine::Fail("tables/ChapterX.json has no wave for the tutorial in chapter {}", chapterId);
    }
    // The scripted rows are filtered by the current wave number as well. If none carries it, the
    // wave has no turns.
    QueueTurns(scripted->second);
    // It ends with the battle: the lesson would stop the clock under the defeat.
    StartRoutine(m_Cts.Token(), CountDownToSecondTutorial());
}

void ChapterSpawner::QueueTurns(std::span<const SpawnWaveData> rows) {
    // The total starts again for each wave and sums the amounts that were drawn, since a row's
    // alternatives may differ. Two turns of 5 and 3 enemies give 8.
    m_TotalEnemyOfWaves->SetValue(0);
    for (const SpawnWaveData& row : rows) {
        if (row.WaveId == m_CurrentWave->Value()) {
            const SpawnEnemyData& turn = m_EnemyQueue.emplace_back(row.DrawTurn());
            m_TotalEnemyOfWaves->SetValue(m_TotalEnemyOfWaves->Value() + turn.Amount);
        }
    }
}

Engine::Routine ChapterSpawner::CountDownToSecondTutorial() {
    co_await Engine::Seconds(SecondTutorialDelay);
    GameCore::Event().Fire(this, TutorialStartTutEventArgs::Create(Constant::Tut::Tut2));
}

// Turns

std::vector<Engine::Routine> ChapterSpawner::TakeTurns() {
    std::vector<Engine::Routine> turns;
    for (int turnId = 0; !m_EnemyQueue.empty(); ++turnId) {
        // The turn is moved into the routine's own parameter before the pop. RunTurn stays
        // suspended long after its queue entry is gone, so a reference would dangle.
        turns.push_back(RunTurn(std::move(m_EnemyQueue.front()), turnId));
        m_EnemyQueue.pop_front();
    }
    return turns;
}

Engine::Routine ChapterSpawner::RunTurn(SpawnEnemyData turn, int turnId) {
    // The turns start together, so this delay counts from the start of the wave and not from the
    // end of the turn before. Delays of 2 and 5 begin spawning at 2 s and 5 s.
    co_await Engine::Seconds(turn.NextDelay);
    GameCore::Event().Fire(this, StartSpawnTurnEventArgs::Create(m_CurrentWave->Value(), turnId));

    const EnemyKind kind = EnemyKind::Parse(turn.EnemyId);
    // The memory belongs to this turn alone; another turn may use the same lane at the same time.
    std::vector<int> usedLanes;
    for (int count = 0; count < turn.Amount; ++count) {
        SpawnEnemy(kind, DrawLane(usedLanes));
        // The pause follows the last enemy too. Three enemies with an interval of 1 s appear at 0,
        // 1 and 2 s, and the turn ends at 3 s.
        co_await Engine::Seconds(turn.Interval);
    }
    GameCore::Event().Fire(this, EndSpawnTurnEventArgs::Create(m_CurrentWave->Value(), turnId));
}

int ChapterSpawner::DrawLane(std::vector<int>& used) const {
    // Read anew for each enemy, so a lane that opens during a turn can be drawn at once.
    const std::vector<int>& open = m_ChapterUnlockWave->Value();
    if (open.empty()) {
        Engine::Fail("no lane is open at wave {}: see tables/UnlockLane.json", m_CurrentWave->Value());
    }
    int lane = 0;
    do {
        lane = *IListExtension::RandomElement(open);
    } while (Holds(used, lane));

    used.push_back(lane);
    // Emptying the full list leaves the loop above a lane to find. With lanes 1, 2 and 3 open and
    // 2 and 3 used, only 1 is accepted; the list is then cleared, and the next draw may be any
    // lane, even 1 again.
    if (used.size() == open.size()) {
        used.clear();
    }
    return lane;
}

void ChapterSpawner::SpawnEnemy(EnemyKind kind, int lane) {
    const GridNodeBase* cell = ChapterMode().Grid2D().GetNode(EntryColumn, lane);
    if (!cell) {
        Engine::Fail("the map has no cell in column {} of lane {}", EntryColumn, lane);
    }
    const Node& node = cell->Data();
    const EnemyData& row = Database::S()->Enemy().enemyTable[UnitKey(kind.type, kind.level)];
    // For a cell at x = 4 and no offset, an ordinary enemy starts at 5.35 and a boss at 6.25.
    const float distance = Holds(row.Tags, "Boss") ? BossEntryDistance : EntryDistance;
    const Engine::Vec2 position = node.Position() + Engine::Vec2(distance, 0.0f) + m_SpawnPositionOffset->Value();

    Actor& enemy = ActorFactory().CreateEnemyUnit(kind.type, kind.level, position);
    // The enemy is given the id and coordinates of the entry cell, although it stands to the right
    // of it.
    enemy.Init(ActorType::Enemy, UnitInitArgs{node.Id, node.X, node.Y});
    // From here on the enemy keeps IsWaveClear false, and it is in the set before its birth is
    // announced.
    m_ActiveEnemies->Add(enemy);
    GameCore::Event().Fire(this, ActorBornEventArgs::Create(enemy));
}
