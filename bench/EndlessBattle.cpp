/*
 * Keeps a battle of the real game going at a steady strength, so that benchmarks can step it frame
 * by frame. Construction writes a save that points at the largest wave, goes through the first
 * scene into the battle, fills the grid with towers, starts the wave and warms up. From then on
 * each step kills surplus allies, sends replacements on both sides and runs one frame. Two running
 * counters choose the lane and kind of each replacement, so the mix carries on from step to step.
 */
#include "EndlessBattle.h"

#include "app/GameSetup.h"
#include "battle/ChapterMode.h"
#include "battle/grid/Grid2D.h"
#include "battle/shared/ActorSets.h"
#include "battle/shared/SOStorageTower.h"
#include "battle/towers/Tower.h"
#include "battle/units/factory/ActorFactory.h"
#include "data/entities/ChapterEntities.h"
#include "data/entities/UnitEntities.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoreFile.h"
#include "player/save/SaveMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int FramesPerSecond = 60;

/// Long enough for the fronts to form and for the pools to stop growing.
constexpr int WarmUpSeconds = 40;

constexpr int LastAllyColumn = 3;
constexpr int LastEnemyColumn = 7;

template <class Asset>
Asset& Shared(std::string_view name) {
    return Engine::Assets::Get().Load<Asset>(name);
}

/// Each kind `amount` times, spread out: every turn takes the kind that is furthest behind its share.
std::vector<EnemyKind> Interleave(const std::vector<std::pair<EnemyKind, int>>& kinds, int total) {
    std::vector<EnemyKind> sequence;
    // Each turn pays every kind its amount and charges the chosen one the total, so the credits
    // add up to zero again, provided that the total is the sum of the amounts. With A twice and B
    // once, credits 2 and 1 pick A and leave -1 and 1; then 1 and 2 pick B and leave 1 and -1;
    // then 3 and 0 pick A, and both end at zero.
    std::vector<int> credit(kinds.size(), 0);
    for (int turn = 0; turn < total; ++turn) {
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            credit[kind] += kinds[kind].second;
        }
        const auto next = std::ranges::max_element(credit) - credit.begin();
        credit[next] -= total;
        sequence.push_back(kinds[next].first);
    }
    return sequence;
}

/// A player past the tutorials, with every chapter before this one cleared and this one resumed at that wave.
std::string SaveAt(int chapter, int wave) {
    std::string chapters;
    std::string unlocked;
    for (int id = 0; id <= chapter; ++id) {
        // For chapter 1 and wave 3 this writes chapter 0 with status 1 and wave 0, and chapter 1
        // with status 0 and wave 3.
        chapters += fmt::format(R"({}{{"Id": {}, "Status": {}, "CurrentWave": {}}})", id == 0 ? "" : ", ", id,
                                id < chapter ? 1 : 0, id < chapter ? 0 : wave);
        unlocked += fmt::format("{}{}", id == 0 ? "" : ", ", id);
    }
    return fmt::format(R"({{"Tutorial": {{"lstComplete": [1, 2]}}, "Unlock": {{"lstComplete": [{}]}},)"
                       R"( "ChapterBag": {{"CurrentChapter": {}, "Chapters": [{}]}}}})",
                       unlocked, chapter, chapters);
}

} // namespace

BusiestWave BusiestWave::Find() {
    BusiestWave busiest;
    std::size_t busiestKinds = 0;
    for (int chapter = 0; chapter < DB_Chapter::CountEntities(); ++chapter) {
        // The turns are gathered by wave before anything is summed, so their order in the chapter
        // does not matter. The map hands the waves out by rising number.
        std::map<int, std::vector<std::pair<EnemyKind, int>>> waves;
        for (const SpawnWaveData& turn : Waves::LoadChapter(chapter)) {
            // The amounts and enemy ids of a turn belong together by index. Of equal amounts the
            // first is taken: 2, 5, 5 gives index 1.
            const auto largest = std::ranges::max_element(turn.Amount) - turn.Amount.begin();
            waves[turn.WaveId].emplace_back(EnemyKind::Parse(turn.EnemyId.at(largest)), turn.Amount[largest]);
        }
        for (const auto& [wave, turns] : waves) {
            int enemies = 0;
            std::vector<std::pair<EnemyKind, int>> kinds;
            for (const auto& [kind, amount] : turns) {
                enemies += amount;
                // A kind that comes in several turns is merged into one entry, so that the number
                // of entries is the number of different kinds, which decides between waves of
                // equal size.
                const auto same = std::ranges::find_if(kinds, [&](const auto& known) {
                    return known.first.type == kind.type && known.first.level == kind.level;
                });
                if (same == kinds.end()) {
                    kinds.emplace_back(kind, amount);
                } else {
                    same->second += amount;
                }
            }
            // A wave equal in both enemies and kinds does not replace the one found before, so the
            // earliest chapter and wave stay.
            if (enemies > busiest.enemies || (enemies == busiest.enemies && kinds.size() > busiestKinds)) {
                busiest = {chapter, wave, enemies, Interleave(kinds, enemies)};
                busiestKinds = kinds.size();
            }
        }
    }
    return busiest;
}

EndlessBattle::EndlessBattle(int units) : m_Units(units) {
    // Listening starts before the battle is entered, so that an error logged while the scenes load
    // is kept too.
    Engine::Log::OnMessage().Add({this, &EndlessBattle::OnMessage});
    EnterBattle();
    BuildTowers();
    GameCore::Event().Fire(this, StartWaveEventArgs::Create());
    Shared<Engine::Variable<bool>>("StartWaveComplete").SetValue(true);
    for (int frame = 0; frame < WarmUpSeconds * FramesPerSecond; ++frame) {
        Step();
    }
    // Hits are subscribed to only after the warm-up, so its blows are not in the count.
    GameCore::Event().Subscribe(this, &EndlessBattle::OnHit);
}

void EndlessBattle::Step() {
    // Both corrections come before the frame, so it starts with neither side below half of the
    // units asked for.
    Thin();
    Reinforce();
    m_Runtime.Step(FrameTime);
}

int EndlessBattle::Allies() const {
    return m_Allies->Count() - 1;
}

int EndlessBattle::Enemies() const {
    return m_Enemies->Count();
}

int EndlessBattle::Towers() const {
    return m_Mode->TowerStorage->Count();
}

void EndlessBattle::EnterBattle() {
    SetUpGame();
    m_Wave = BusiestWave::Find();
    // The save must be in the store before the scenes start, since it decides which chapter and
    // wave the battle resumes.
    Engine::StoreFile::Get().Write(Engine::Shelf::Plain, Core::SaveMgr::SaveFileName,
                                   SaveAt(m_Wave.chapter, m_Wave.wave));
    for (const std::string_view scene : {FirstScene, std::string_view(Constant::SCENE_GAME)}) {
        StartAtScene(scene);
        // Each scene gets 60 frames to settle before the next one starts, or before the mode is
        // looked up below.
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            m_Runtime.Step(FrameTime);
        }
    }
    // The cast is to a reference, so it throws if the running scene is not a chapter battle.
    m_Mode = dynamic_cast<ChapterMode&>(*BaseScene::S());
    m_Allies = &Shared<SOStorageActiveAllies>("ActiveAllies");
    m_Enemies = &Shared<SOStorageActiveEnemies>("ActiveEnemies");
    // The battle cannot be lost.
    m_Mode->FenceReference->Value()->Health().SetMinHealth(1.0f);
}

void EndlessBattle::BuildTowers() {
    // Counts the levels of each type as its highest id plus one: ids 0, 1 and 2 make 3 levels. A
    // type seen for the first time starts from 0.
    std::map<int, int> levels;
    DB_Tower::ForEachEntity(
        [&levels](const DB_Tower& row) { levels[row.Type()] = std::max(levels[row.Type()], row.Id() + 1); });
    Shared<Engine::Variable<std::vector<int>>>("ChapterUnlockWave").SetValue({0, 1, 2, 3, 4});
    Grid2D& grid = m_Mode->Grid2D();
    grid.CheckUnlock();
    // Ends when the grid has no free cell left, so each round has to occupy the cell it was given.
    for (int built = 0; GridNodeBase* cell = grid.GetAllyAvailableNode(); ++built) {
        // Type and level each go round on their own: with 5 types of 3 levels, tower 7 is type 2
        // at level 1. The types must be numbered from 0 without gaps, or the lookup of the levels
        // throws.
        const int type = built % static_cast<int>(levels.size());
        const int level = built % levels.at(type);
        m_Garrison.emplace_back(type, level);
        cell->SetTower(&m_Mode->ActorFactory().CreateTowerById(*cell, type, level).GetObject());
    }
}

// Index 0 is the fence, so the loop begins at 1. With 100 units asked for and 53 allies there are
// 3 too many, and it looks at indexes 1 to 3 at most. The surplus is worked out anew in each
// round, and one that is already dead is passed over but still uses up its index.
void EndlessBattle::Thin() const {
    // The towers go on sending soldiers, so the oldest make room for them.
    for (int index = 1; index <= Allies() - m_Units / 2; ++index) {
        if (const Actor& veteran = *m_Allies->Actors()[index]; !veteran.IsDead()) {
            veteran.Health().Kill();
        }
    }
}

void EndlessBattle::Reinforce() {
    // The unit is given its side and cell first, so the set receives one that is already set up.
    const auto enlist = [](Actor& unit, ActorType side, const Node& cell, ActorSet& set) {
        unit.Init(side, UnitInitArgs{cell.Id, cell.X, cell.Y});
        set.Add(unit);
    };
    const auto startOf = [](const Node& cell) {
        return cell.Position() + Shared<Engine::Variable<Engine::Vec2>>("SpawnPositionOffset").Value();
    };
    ActorFactory& factory = m_Mode->ActorFactory();
    // The counter is not reset between calls, so lanes and garrison go on where the last call
    // stopped. With 20 towers, a counter of 22 sends what the tower at index 2 is.
    for (; Allies() < m_Units / 2; ++m_AlliesSent) {
        const Node& cell = CellFor(m_AlliesSent, LastAllyColumn);
        const auto [type, level] = m_Garrison[m_AlliesSent % m_Garrison.size()];
        Actor& ally = factory.CreateAllyUnit(type, level, startOf(cell));
        enlist(ally, ActorType::Ally, cell, *m_Allies);
    }
    for (; Enemies() < m_Units / 2; ++m_EnemiesSent) {
        const Node& cell = CellFor(m_EnemiesSent, LastEnemyColumn);
        const EnemyKind kind = m_Wave.sequence[m_EnemiesSent % m_Wave.sequence.size()];
        Actor& enemy = factory.CreateEnemyUnit(kind.type, kind.level, startOf(cell));
        enlist(enemy, ActorType::Enemy, cell, *m_Enemies);
        // Fired once the enemy is in the set, so that whoever handles the event can find it there.
        GameCore::Event().Fire(this, ActorBornEventArgs::Create(enemy));
    }
}

const Node& EndlessBattle::CellFor(int sent, int column) const {
    // Lanes are filled in turn: with five of them, a counter of 6 gives lane 1.
    return m_Mode->Grid2D().GetNode(column, sent % Grid2D::LaneCount)->Data();
}

void EndlessBattle::OnMessage(const Engine::Log::Message& message) {
    if (message.IsError() && !m_Error) {
        m_Error = message.text;
    }
}
