/*
 * Tests towers as the player handles them and as they send out soldiers. Drag, Press and Release
 * play the finger, and Towers() describes the result as type, level and cell. The spawning tests
 * put an enemy on a lane and count the soldiers that answer it. Time matters in both halves: a new
 * tower has to finish its born animation before it spawns, and holding a tower slows the battle to
 * a fifth of its speed.
 */
#include "battle/FieldTest.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr float BornSeconds = 0.7f;
// A drop point that belongs to no cell.
constexpr Engine::Vec2 Nowhere(3.0f, 7.0f);

class TowerTest : public FieldTest {
protected:
    TowerTest() { StartBattle(); }

    static ActorSet& Allies() { return Shared<SOStorageActiveAllies>("ActiveAllies"); }

    /// Without the fence.
    static int Soldiers() { return Allies().Count() - 1; }

    Actor& SendEnemy(int lane) {
        Actor& enemy = Mode().ActorFactory().CreateEnemyUnit(0, 0, At(7, lane));
        enemy.Init(ActorType::Enemy, UnitInitArgs{.NodeY = lane});
        Shared<SOStorageActiveEnemies>("ActiveEnemies").Add(enemy);
        // The birth is announced after the enemy is in the active set, so a tower that answers the
        // event can already find it there.
        Deliver<ActorBornEventArgs>(&enemy);
        return enemy;
    }

    static bool IsLifted(const Tower& tower) {
        const auto isLifted = [](const Engine::Component& part) {
            return GameObjectExtension::CompareLayer(part.GetObject(), "UI") &&
                   part.RequireComponent<Engine::SortingGroup>().SortingOrder() == 102;
        };
        // The tower and its level label must be lifted together, so every question about one also
        // checks the other.
        EXPECT_EQ(isLifted(tower), isLifted(tower.LevelHud()));
        return isLifted(tower);
    }
};

TEST_F(TowerTest, Drop_MovesSwapsOrMerges) {
    const auto& moves = Heard<MoveTowerSuccessEventArgs>();
    // The arguments are type, level, column and row, so this tower reads as "00 at 0,1".
    Build(0, 0, 0, 1);
    Build(0, 1, 1, 1);
    Build(1, 0, 2, 1);
    Build(0, 0, 0, 5);

    Drag(At(0, 1), At(0, 1));
    Drag(At(0, 1), At(3, 2));
    EXPECT_THAT(Towers(), ElementsAre("00 at 3,2", "01 at 1,1", "10 at 2,1", "00 at 0,5"));
    EXPECT_TRUE(Cell(0, 1).Available());

    Drag(At(3, 2), At(1, 1));
    Drag(At(1, 1), At(2, 1));
    EXPECT_THAT(Towers(), ElementsAre("00 at 2,1", "01 at 3,2", "10 at 1,1", "00 at 0,5"));
    // The tower that was swapped out has to stand in its new cell too, not merely be recorded
    // there.
    EXPECT_EQ(Cell(3, 2).Tower()->Position(), At(3, 2));
    // There were four drags so far, the drop onto its own cell included.
    EXPECT_EQ(moves.size(), 4u);

    // Two merges in a row: 00 with 00 gives 01, and that with the 01 at 3,2 gives 02. Levels count
    // from 0 while the label counts from 1, so it shows 3.
    Drag(At(0, 5), At(2, 1));
    Drag(At(2, 1), At(3, 2));
    EXPECT_THAT(Towers(), ElementsAre("10 at 1,1", "02 at 3,2"));
    const TowerHud& label = Cell(3, 2).Tower()->RequireComponent<Tower>().LevelHud();
    EXPECT_EQ(label.GetObject().GetComponentInChildren<Engine::Text>()->GetText(), "3");
}

TEST_F(TowerTest, TwoOfTheTopLevel_SwapAndAreNotLifted) {
    // Level 4 is the last, so an equal neighbour is no merge partner and the drop swaps the two.
    // The battle is slowed all the same.
    Tower& dragged = Build(0, 4, 0, 1);
    Build(0, 4, 1, 1);
    Press(At(0, 1));
    EXPECT_FALSE(IsLifted(dragged));
    EXPECT_EQ(Engine::Time::Scale(), 0.2f);
    Release(At(1, 1));
    EXPECT_THAT(Towers(), ElementsAre("04 at 1,1", "04 at 0,1"));
}

TEST_F(TowerTest, DropOnALockedLaneAnEnemyCellOrNothing_GoesBack) {
    const auto& moves = Heard<MoveTowerSuccessEventArgs>();
    const Tower& tower = Build(0, 0, 0, 1);
    // Row 0 is a locked lane, and column 5 lies beyond the four columns of the player's side.
    for (const Engine::Vec2 target : {At(0, 0), At(5, 1), Nowhere}) {
        Drag(At(0, 1), target);
        EXPECT_EQ(tower.Position(), At(0, 1));
    }
    EXPECT_TRUE(moves.empty());
}

TEST_F(TowerTest, Drag_LiftsThePartnersAndSlowsTheBattleUntilTheRelease) {
    // The scale is set to something other than 1, so that the release must restore the player's
    // own speed and not a default.
    Mode().TimeScale->SetValue(2.0f);
    const std::array towers{&Build(0, 1, 0, 1), &Build(0, 1, 1, 1), &Build(0, 1, 0, 5), &Build(0, 0, 2, 1),
                            &Build(1, 1, 3, 1)};
    const Engine::Object& overlay = *Mode().Grid2D().GetObject().Find("MergeOverlay");

    Press(At(0, 1));
    for (std::size_t index = 0; index < towers.size(); ++index) {
        // The first three share type and level, and a partner on a distant lane counts too. The
        // fourth differs in level and the fifth in type, so both stay down.
        EXPECT_EQ(IsLifted(*towers[index]), index < 3) << index;
    }
    EXPECT_TRUE(overlay.IsActive());
    EXPECT_EQ(Engine::Time::Scale(), 0.2f);

    Release(At(1, 1));
    EXPECT_TRUE(std::ranges::none_of(towers, [](const Tower* tower) { return IsLifted(*tower); }));
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_EQ(Engine::Time::Scale(), 2.0f);
}

TEST_F(TowerTest, EnemyOnItsLane_IsMetAtOnceAndThenEveryCooldownPlusAnimation) {
    // Only the tower on row 1 will have an enemy on its lane. The other two must stay quiet, or
    // the counts below would be too high.
    const Tower& tower = Build(0, 0, 2, 1);
    Build(0, 0, 0, 2);
    Build(0, 0, 0, 5);
    Wait(BornSeconds);
    EXPECT_EQ(Soldiers(), 0);

    Actor& enemy = SendEnemy(1);
    // No time passes between the enemy's arrival and this check, so the first soldier must come
    // with the event itself.
    ASSERT_EQ(Soldiers(), 1);
    Actor& soldier = *Allies().Actors().back();
    EXPECT_EQ(soldier.NodeY(), 1);
    EXPECT_EQ(soldier.Position(), At(2, 1) + Engine::Vec2(0.0f, -0.62f));

    const float cycle = tower.Stat().GetValue(StatKey::CooldownModifier) + 0.5f;
    // The next soldier is pinned to a window of 0.2 seconds around the cycle: not yet 0.1 seconds
    // before its end, but there 0.1 seconds after.
    Wait(cycle - 0.1f);
    EXPECT_EQ(Soldiers(), 1);
    Wait(0.2f);
    EXPECT_EQ(Soldiers(), 2);

    Kill(soldier);
    Kill(enemy);
    // Of two soldiers one was killed. More than a full cycle passes without an enemy, so the count
    // must stay at one.
    Wait(cycle + 1.0f);
    EXPECT_EQ(Soldiers(), 1);
}

TEST_F(TowerTest, Countdown_RestsBetweenWavesAndStartsAfreshWithTheNext) {
    const Tower& tower = Build(0, 0, 0, 1);
    tower.Stat().SetBaseValue(StatKey::CooldownModifier, 1.0f);
    Wait(BornSeconds);
    SendEnemy(1);
    Deliver<EndSpawnWaveEventArgs>();
    // With a cooldown of 1 second and 0.5 for the animation, two cycles would fit into this wait
    // if the countdown ran on.
    Wait(3.0f);
    EXPECT_EQ(Soldiers(), 1);

    tower.Stat().SetBaseValue(StatKey::DoubleSpawnChance, 1.0f);
    Deliver<StartSpawnWaveEventArgs>();
    // The certain double spawn adds two soldiers to the one already there, and they come with the
    // event, without waiting for a countdown.
    EXPECT_EQ(Soldiers(), 3);
}

TEST_F(TowerTest, Ability_ReachesTheTowersThatCarryAllItsTags) {
    constexpr int swordDrill = 14;
    const Tower& melee = Build(0, 0, 0, 1);
    const Tower& ranged = Build(1, 0, 1, 1);
    Pick(swordDrill);
    // The ratio to the base value shows the modifier alone: 1 means untouched, and less means a
    // shorter cooldown.
    const auto factor = [](const Tower& tower) {
        return tower.Stat().GetValue(StatKey::CooldownModifier) / tower.Stat().GetBaseValue(StatKey::CooldownModifier);
    };
    EXPECT_LT(factor(melee), 1.0f);
    EXPECT_EQ(factor(ranged), 1.0f);
}

TEST_F(TowerTest, ReusedTower_IsBuiltAgainAndSpawns) {
    // The dragged one's born animation ends in the hand; the other's is cut short by the merge.
    const Tower* dragged = &Build(0, 0, 0, 1);
    Press(At(0, 1));
    // While a tower is held, time runs at 0.2, so the animation's 0.7 seconds take 0.7 / 0.2 = 3.5
    // seconds.
    Wait(BornSeconds * 5.0f);
    const Tower* partner = &Build(0, 0, 0, 2);
    // At the same scale these 2 seconds are 0.4 seconds of battle, so the partner's animation is
    // still running when the merge comes.
    Wait(2.0f);
    Release(At(0, 2));
    ASSERT_THAT(Towers(), ElementsAre("01 at 0,2"));

    const std::array reused{&Build(0, 0, 0, 1), &Build(0, 0, 1, 1)};
    // Both merged towers must be handed out again, which also means that the tower they became is
    // a third object.
    EXPECT_THAT(reused, UnorderedElementsAre(dragged, partner));
    SendEnemy(1);
    // The born animation has to play anew in a reused tower. After 0.4 seconds it still holds the
    // soldiers back, and after 0.7 both towers on this lane have sent one.
    Wait(0.4f);
    EXPECT_EQ(Soldiers(), 0);
    Wait(0.3f);
    EXPECT_EQ(Soldiers(), 2);
    Drag(At(0, 1), At(1, 1));
    EXPECT_THAT(Towers(), ElementsAre("01 at 0,2", "01 at 1,1"));
}

TEST_F(TowerTest, TutorialLessons_RefuseEveryDropButTheOneAskedFor) {
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.Data() = {};
    tutorial.Data().curTut = 1;
    tutorial.Data().curStep = static_cast<int>(Tut1Step::Merge);
    int refusals = 0;
    tutorial.OnDropRefused().Add({this, [&refusals] { ++refusals; }});
    // Each refused drop must be reported exactly once, change no tower and put the dragged one
    // back. The counter is reset for each target, so two reports for one drop can't make up for
    // none at another.
    const auto expectRefused = [&](int column, int row, std::initializer_list<Engine::Vec2> targets) {
        const std::vector<std::string> before = Towers();
        for (const Engine::Vec2 target : targets) {
            refusals = 0;
            Drag(At(column, row), target);
            EXPECT_EQ(refusals, 1);
            EXPECT_EQ(Towers(), before);
            EXPECT_EQ(Cell(column, row).Tower()->Position(), At(column, row));
        }
    };
    Build(0, 0, 0, 1);
    Build(0, 0, 0, 2);
    Build(1, 0, 3, 1);

    // The targets are its own cell, a free cell, a tower of another type and no cell at all. The
    // equal tower at 0,2 is the one left out.
    expectRefused(0, 1, {At(0, 1), At(1, 1), At(3, 1), Nowhere});
    Drag(At(0, 1), At(0, 2));
    ASSERT_TRUE(tutorial.IsAt(Tut1Step::Move));

    // A free cell in the same row and one in another row are both refused, as the lesson accepts
    // just the cell at 2,2.
    expectRefused(0, 2, {At(1, 2), At(2, 1), Nowhere});
    Drag(At(0, 2), At(2, 2));
    EXPECT_THAT(Towers(), ElementsAre("10 at 3,1", "01 at 2,2"));
    EXPECT_TRUE(tutorial.IsAt(Tut1Step::BuyMore));
}

} // namespace
