/*
 * Plays short battles over waves written in each test and checks when enemies appear, where they
 * stand and which events follow. The waves go in before StartBattle, and a Heard list is fetched
 * before the action whose events it should hold. Shared variables link test and battle, so a test
 * can set a flag, a lane list or an offset directly.
 */
#include "battle/waves/ChapterSpawner.h"

#include "battle/ChapterTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using ChapterSpawnerTest = ChapterTest;

TEST_F(ChapterSpawnerTest, Wave_WaitsForBothTheStartAndTheBanner) {
    SetWaves({{}});
    StartBattle();
    Deliver<StartWaveEventArgs>();
    Wait(1.0f);
    EXPECT_THAT(Enemies(), IsEmpty());

    // The start event alone spawned nothing in a whole second. The flag is the other half of the
    // condition, and it reads false again once the wave has begun.
    Shared<Engine::Variable<bool>>("StartWaveComplete").SetValue(true);
    Step(2);
    EXPECT_THAT(Enemies(), SizeIs(1));
    EXPECT_FALSE(Shared<Engine::Variable<bool>>("StartWaveComplete").Value());
}

TEST_F(ChapterSpawnerTest, Turns_RunSideBySideAndTheWaveOutlastsAnEmptyField) {
    SetWaves({{.amount = 2, .interval = 2.0f}, {.amount = 3, .interval = 0.1f, .delay = 1.0f}, {.wave = 1}});
    StartBattle();
    const auto& turns = Heard<StartSpawnTurnEventArgs>();
    const auto& ends = Heard<EndSpawnWaveEventArgs>();
    StartWave();
    EXPECT_EQ(Shared<Engine::Variable<int>>("TotalEnemyOfWaves").Value(), 5);

    Kill(*Enemies().at(0));
    // The delayed turn places its three at about 1.0, 1.1 and 1.2 s, while the first turn's second
    // enemy is due at 2.0 s. With the first enemy dead, three stand at 1.5 s, and the empty field
    // before them did not end the wave.
    Wait(1.5f);
    EXPECT_THAT(Enemies(), SizeIs(3));
    ASSERT_THAT(turns, SizeIs(2));
    EXPECT_EQ(turns.back().TurnId, 1);
    Wait(3.0f);
    EXPECT_THAT(ends, IsEmpty());

    ClearWave();
    EXPECT_FALSE(ends.front().FinalWave);
    EXPECT_FALSE(Mode().Spawner->IsWaveStarting());
}

TEST_F(ChapterSpawnerTest, Turn_UsesEveryOpenLaneBeforeAnyTwice) {
    SetWaves({{.amount = 12, .interval = 0.0f}});
    StartBattle();
    StartWave();
    Wait(0.5f);

    const auto enemies = Enemies();
    ASSERT_THAT(enemies, SizeIs(12));
    // Two neighbours on lanes 1 and 2 sum to 3 in either order, while a lane used twice in a row
    // would give 2 or 4.
    for (std::size_t first = 0; first < enemies.size(); first += 2) {
        EXPECT_EQ(enemies[first]->NodeY() + enemies[first + 1]->NodeY(), 1 + 2);
    }
}

TEST_F(ChapterSpawnerTest, Boss_EntersFartherOut) {
    SetWaves({{.enemy = "0,0"}, {.enemy = "100,0"}});
    StartBattle();
    // Set before StartWave, because the enemies are already placed when that returns.
    Shared<Engine::Variable<Engine::Vec2>>("SpawnPositionOffset").SetValue({0.5f, -0.25f});
    StartWave();

    for (const auto& [index, distance] : {std::pair(0u, 1.35f), {1u, 2.25f}}) {
        const Actor& enemy = *Enemies().at(index);
        const Node& cell = Mode().Grid2D().GetNode(7, enemy.NodeY())->Data();
        EXPECT_FLOAT_EQ(enemy.Position().x, cell.XCoord + distance + 0.5f);
        EXPECT_FLOAT_EQ(enemy.Position().y, cell.YCoord - 0.25f);
    }
}

TEST_F(ChapterSpawnerTest, WaveWithoutRows_IsSkippedSilently) {
    SetWaves({{.wave = 1}});
    StartBattle();
    const auto& starts = Heard<StartSpawnWaveEventArgs>();
    StartWave();
    EXPECT_THAT(starts, IsEmpty());

    // Wave 0 has no rows and raised no event. The flag alone now starts wave 1, which is also the
    // last.
    Shared<Engine::Variable<bool>>("StartWaveComplete").SetValue(true);
    Step(2);
    ASSERT_THAT(starts, SizeIs(1));
    EXPECT_TRUE(starts.front().FinalWave);
}

TEST_F(ChapterSpawnerTest, GameEnd_StopsTheTurnsForGood) {
    SetWaves({{.amount = 5, .interval = 0.5f}});
    StartBattle();
    const auto& born = Heard<ActorBornEventArgs>();
    StartWave();
    Deliver<GameEndEventArgs>();
    Kill(*Enemies().at(0));
    // Long enough for the other four enemies, due by 2.0 s, had the turn gone on.
    Wait(3.0f);

    EXPECT_THAT(born, SizeIs(1));
    EXPECT_FALSE(Mode().Spawner->IsStageClear());
}

TEST_F(ChapterSpawnerTest, FailingWave_IsLoggedAndIsNoVictory) {
    const struct {
        std::string enemy;
        std::vector<int> lanes;
        std::string_view error;
    } cases[] = {{"goblin", {1}, R"("goblin" is not two whole numbers)"},
                 {"77,0", {1}, R"(no enemy "770")"},
                 {"0,0", {}, "no lane is open"}};
    for (const auto& [enemy, lanes, error] : cases) {
        SetWaves({{.enemy = enemy}});
        StartBattle();
        const auto& wins = Heard<GameWinEventArgs>();
        Shared<Engine::Variable<std::vector<int>>>("ChapterUnlockWave").SetValue(lanes);
        StartWave();
        Wait(0.5f);
        ExpectError(error);
        EXPECT_THAT(wins, IsEmpty());
    }
}

TEST_F(ChapterSpawnerTest, SavedTowers_MakeWayForAnEarlyPurchaseAndSkipWhatDoesNotExist) {
    Record().CurrentWave = 1;
    // The key is the type's number followed by the id, so these read "21", "19", "12" and "10".
    // "19" has no row and 8,8 yields no tower, while "21" moves from 0,1 to 1,1 because the
    // purchase took its cell first.
    Record().Towers = {{1, TowerType::Tanker, 0, 1},
                       {9, TowerType::Archer, 2, 1},
                       {2, TowerType::Archer, 0, 2},
                       {0, TowerType::Archer, 8, 8}};
    StartBattle();
    Buy();
    Wait(0.6f);

    ExpectError(R"(the saved tower "19" has no row)");
    EXPECT_THAT(Towers(), ElementsAre(HasSubstr("0 at 0,1"), "12 at 0,2", "21 at 1,1"));
}

} // namespace
