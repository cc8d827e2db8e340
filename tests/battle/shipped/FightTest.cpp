/*
 * Plays a shipped battle in place of the screens and the player. StartChapter opens the field,
 * then each round is Prepare followed by FightWave. Prepare spends the wood and arranges the
 * towers, while FightWave starts the wave, steps frames until an event tells how it ended, and
 * pays for a cleared one through Collect. The economy lives in the shared variables reached
 * through Mode(), so what Collect pays in is what the next Prepare can spend.
 */
#include "battle/shipped/FightTest.h"

#include "battle/TowerPrices.h"
#include "battle/units/factory/ActorFactory.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace {

constexpr int ExpPerLevel = 100;
constexpr int AllyColumns = 4;
constexpr int FirstEnemyColumn = AllyColumns;

// An empty lane has no weakest tower and a full one has no freeCell, so both pointers need a null
// check before use.
struct LaneOfTowers {
    /// In towers of the first level.
    int strength = 0;
    Tower* weakest = nullptr;
    GridNodeBase* freeCell = nullptr;
};

LaneOfTowers Survey(const Grid2D& grid, int row) {
    LaneOfTowers lane;
    for (int column = 0; column < AllyColumns; ++column) {
        GridNodeBase* cell = grid.GetNode(column, row);
        if (cell->Available()) {
            // A later column overwrites an earlier one, so the free cell nearest the enemy's side
            // is kept.
            lane.freeCell = cell;
            continue;
        }
        auto& tower = cell->Tower()->RequireComponent<Tower>();
        // Merging two equal towers gives one of the next id, so each id is worth twice the one
        // before. Towers of ids 0 and 2 make 1 + 4 = 5.
        lane.strength += 1 << tower.Id();
        if (!lane.weakest || tower.Id() < lane.weakest->Id()) {
            lane.weakest = &tower;
        }
    }
    return lane;
}

Actor& Enter(Actor& unit, ActorType side, int lane) {
    unit.Init(side, UnitInitArgs{0, FirstEnemyColumn, lane});
    return unit;
}

Engine::Vec2 GroundAt(const Grid2D& grid, float x, int lane) {
    const auto& offset = Engine::Assets::Get().Load<Engine::Variable<Engine::Vec2>>("SpawnPositionOffset");
    return {x, grid.GetNode(0, lane)->Data().YCoord + offset.Value().y};
}

} // namespace

FightTest::FightTest() : ChapterTest(Field::Fighting) {
    // With the revive spent, a fallen fence is a defeat.
    Engine::Preferences::SetInt("FirstRevial", 0);
}

void FightTest::StartChapter(int chapterId) {
    Player().ChapterBag.CurrentChapter = chapterId;
    StartBattle();
    Wait(0.6f);
}

void FightTest::RunUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    // Interval in the ability tests counts on this.
    for (float waited = 0.0f; !condition(); waited += FrameTime) {
        if (waited > limit) {
            Engine::Fail("it has not happened within {} seconds", limit);
        }
        Step();
    }
}

Actor& FightTest::SendAlly(int type, int level, float x) {
    Actor& ally = Mode().ActorFactory().CreateAllyUnit(type, level, GroundAt(Mode().Grid2D(), x, Lane));
    // As its tower would, so that a foe's range trigger sees it.
    Shared<SOStorageActiveAllies>("ActiveAllies").Add(ally);
    return Enter(ally, ActorType::Ally, Lane);
}

Actor& FightTest::SendEnemy(int type, int level, float x, int lane) {
    Actor& enemy = Mode().ActorFactory().CreateEnemyUnit(type, level, GroundAt(Mode().Grid2D(), x, lane));
    Shared<SOStorageActiveEnemies>("ActiveEnemies").Add(enemy);
    return Enter(enemy, ActorType::Enemy, lane);
}

void FightTest::Prepare() {
    // A merge frees a cell, which may allow another purchase, so buying is tried again after each
    // merge. Spreading waits until the set of towers is final.
    do {
        BuyAll();
    } while (MergeOnce());
    while (SpreadOnce()) {
    }
}

void FightTest::BuyAll() {
    const ChapterMode& mode = Mode();
    while (mode.Grid2D().GetAllyAvailableNode()) {
        const auto price = static_cast<float>(FormulaHelper::GetWoodBuyBuilding(
            mode.TowerAvgCostBuy->Value(), mode.TowerBuyCount->Value(), mode.TowerCostMultiplier->Value()));
        if (price > mode.Wood->Value()) {
            return;
        }
        mode.Wood->SetValue(mode.Wood->Value() - price);
        // The count goes into the price, so it must rise before the next purchase is priced.
        mode.TowerBuyCount->SetValue(mode.TowerBuyCount->Value() + 1);
        Buy();
        Step();
    }
}

bool FightTest::MergeOnce() {
    const std::vector<Engine::Ref<Tower>> towers = Mode().TowerStorage->Items();
    // At least two towers per open lane are kept. With three lanes, seven towers may merge into
    // six, but six stay as they are.
    if (towers.size() <= 2 * Shared<Engine::Variable<std::vector<int>>>("ChapterUnlockWave").Value().size()) {
        return false;
    }
    for (const Engine::Ref<Tower>& stays : towers) {
        for (const Engine::Ref<Tower>& goes : towers) {
            if (goes != stays && goes->IsMergePartner(*stays)) {
                goes->Merge(*stays);
                Step(2);
                return true;
            }
        }
    }
    return false;
}

bool FightTest::SpreadOnce() {
    std::vector<LaneOfTowers> lanes;
    for (const int row : Shared<Engine::Variable<std::vector<int>>>("ChapterUnlockWave").Value()) {
        lanes.push_back(Survey(Mode().Grid2D(), row));
    }
    // The lanes must not be empty here, as minmax needs at least one element. With a single open
    // lane both results are that lane, and the check below refuses the move.
    const auto [weak, strong] = std::ranges::minmax(lanes, {}, &LaneOfTowers::strength);
    // A move must leave the weak lane below the strong lane's former strength, otherwise towers
    // could wander back and forth for ever. Lanes of 1 + 1 = 2 and 1 + 4 = 5 become 3 and 4. The
    // next candidate is worth 4, and 3 + 4 is not below 4, so spreading ends.
    if (!weak.freeCell || !strong.weakest || weak.strength + (1 << strong.weakest->Id()) >= strong.strength) {
        return false;
    }
    strong.weakest->Teleport(*weak.freeCell);
    Step();
    return true;
}

FightTest::Outcome FightTest::FightWave() {
    // These references are taken before the start and read again on each frame. The lists have to
    // be empty at this point, or the wait below would end at once.
    const auto& rewards = Heard<GameClearWaveEventArgs>();
    const auto& wins = Heard<GameWinEventArgs>();
    const auto& losses = Heard<GameLoseEventArgs>();
    StartWave();
    RunUntil([&] { return !rewards.empty() || !wins.empty() || !losses.empty(); }, 300.0f);
    if (rewards.empty()) {
        return wins.empty() ? Outcome::Defeat : Outcome::Victory;
    }
    Collect(rewards.front());
    return Outcome::WaveCleared;
}

void FightTest::Collect(const GameClearWaveEventArgs& reward) {
    const ChapterMode& mode = Mode();
    mode.Wood->SetValue(mode.Wood->Value() + static_cast<float>(reward.WoodGain));
    Deliver<CollectCurrencyEventArgs>(CurrencyType::Silver, static_cast<float>(reward.WoodGain));

    const int exp = mode.Exp->Value() + reward.ExpGain;
    // With 70 points held and 45 gained, exp is 115: one level is added and 15 points remain.
    mode.Level->SetValue(mode.Level->Value() + exp / ExpPerLevel);
    mode.Exp->SetValue(exp % ExpPerLevel);
    if (exp >= ExpPerLevel) {
        // The offers are listened for before the level-up is announced, so that an immediate
        // answer is not missed.
        const auto& offers = Heard<ShowAbilityEventArgs>();
        Deliver<ChapterLevelUpEventArgs>();
        RunUntil([&] { return !offers.empty(); });
        Pick(offers.front().AffixData.front()->Id);
    } else {
        Deliver<CheckUnlockChapterEventArgs>(true);
    }
    // A new lane takes this long to open.
    Wait(1.7f);
}
