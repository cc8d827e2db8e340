/*
 * Follows units through a whole life: stats set their health and pace, states allow or forbid
 * walking, death is announced and the body returns to its pool, and heroes add an attack cooldown
 * and an entrance of their own. Most tests spawn the same runner, whose default state is running,
 * so its x tells how long and how fast it has moved. Stats are changed by flat modifiers, and Step
 * or Wait lets the unit act on them.
 */
#include "battle/units/states/HeroStates.h"
#include "battle/units/states/UnitStates.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/CombatEvents.h"
#include "support/BattleTest.h"

namespace {

class UnitTest : public BattleTest {
protected:
    void Boost(const Actor& unit, std::string_view stat, float amount) {
        unit.Stat().AddModifier(stat, std::make_shared<Core::StatModifier>(amount, Core::StatModType::Flat), this);
    }

    const Engine::Template<Actor> m_Runner =
        Define(R"({"extends": "Test/Unit", "Health": {}, "Fsm": {"initStateType": "Unit_Run_State"}})");
};

TEST_F(UnitTest, HealthAndPace_FollowTheStats) {
    Actor& unit = SpawnUnit(m_Runner, {.lane = 3, .hp = 50, .moveSpeed = 2});
    EXPECT_EQ(unit.NodeY(), 3);
    // One second at speed 2 leads to x = 2; after the boost, one more at speed 3 leads to x = 5.
    Wait(1);
    EXPECT_NEAR(unit.Position().x, 2, 0.001f);

    // A higher maximum lifts the current health by the same amount and so keeps the damage taken:
    // 50 - 20 = 30, then 30 + 25 = 55 of 75.
    unit.Health().Damage(20, DamageType::PHYSICAL);
    Boost(unit, StatKey::Hp, 25);
    Boost(unit, StatKey::MovementSpeed, 1);
    Wait(1);

    EXPECT_EQ(unit.Health().MaxHealth(), 75);
    EXPECT_EQ(unit.Health().CurrentHealth(), 55);
    EXPECT_EQ(unit.Movement().Speed(), 3);
    EXPECT_NEAR(unit.Position().x, 5, 0.001f);
    // The type of the arguments is checked when the unit is set up, and those of a tower make it
    // throw.
    EXPECT_THAT([&] { unit.Init(ActorType::Ally, TowerInitArgs{}); }, FailsWith("needs UnitInitArgs"));
}

TEST_F(UnitTest, StandingStates_HoldTheUnitOnlyWhileTheyLast) {
    const Actor& unit = SpawnUnit(m_Runner);
    Step();
    for (const StateClass standing :
         {StateClass(Engine::ClassOf<Unit_Idle_State>()), StateClass(Engine::ClassOf<Unit_Attack_State>()),
          StateClass(Engine::ClassOf<Unit_Skill_State>())}) {
        unit.Fsm().ChangeState(standing);
        // The answer tells whether the move was accepted. Leaving the state must lift the hold
        // again, or the next state in the list would fail before it was even tried.
        EXPECT_FALSE(unit.Movement().MoveDirection({1, 0}));
        unit.Fsm().BackToDefaultState();
        EXPECT_TRUE(unit.Movement().MoveDirection({1, 0}));
        EXPECT_EQ(unit.Animation().CurrentAnimationName(), "Run");
    }
}

TEST_F(UnitTest, Death_IsAnnouncedOnceAndTheBodyComesBackFromItsPoolAsNew) {
    const auto& deaths = Heard<ActorDieEventArgs>();
    Actor& unit = SpawnUnit(m_Runner);
    const auto& collider = unit.RequireComponent<Engine::Collider>();
    // Given before the death so that a modifier surviving the pool would show below as 90 health
    // instead of 40.
    Boost(unit, StatKey::Hp, 50);
    Step();

    // Entering the state is enough to die: no damage is dealt, yet the health ends at 0 and the
    // collider goes off at once. The body stays for at least 0.4 s and is gone by 0.6 s.
    unit.Fsm().ChangeState<Unit_Dead_State>();
    EXPECT_TRUE(unit.IsDead());
    EXPECT_FALSE(collider.IsEnabled());
    Wait(0.4f);
    EXPECT_EQ(unit.Health().CurrentHealth(), 0);
    EXPECT_TRUE(unit.GetObject().IsActive());
    Wait(0.2f);
    EXPECT_FALSE(unit.GetObject().IsActive());

    ASSERT_EQ(&SpawnUnit(m_Runner, {.hp = 40}), &unit);
    // Two seconds are longer than the whole death took, so anything left over from it would have
    // struck the new life by now.
    Wait(2);
    EXPECT_FALSE(unit.IsDead());
    EXPECT_TRUE(collider.IsEnabled());
    EXPECT_EQ(unit.Health().CurrentHealth(), 40);
    EXPECT_NEAR(unit.Position().x, 2, 0.001f);
    // Still one announcement, after both the death and the second life.
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].Actor.Get(), &unit);
}

TEST_F(UnitTest, GameEnd_KillsBothSides) {
    const Actor& ally = SpawnUnit(m_Runner);
    const Actor& enemy = SpawnUnit(m_Runner, {.side = ActorType::Enemy});

    // The event is queued and reaches the units only in the step below.
    GameCore::Event().Fire(this, GameEndEventArgs::Create());
    Step();

    EXPECT_EQ(ally.Health().CurrentHealth(), 0);
    EXPECT_EQ(enemy.Health().CurrentHealth(), 0);
}

TEST_F(UnitTest, HerosAttackSpeed_IsTheCooldownOfHisBasicAttackAlone) {
    const Actor& hero = Engine::Instantiate(Define(R"({"Hero": {}, "CharacterStat": {}, "SkillCaster": {}, "children": {
        "Ultimate": {"Skill": {"id": 1, "cooldown": 7}}, "Attack": {"Skill": {"id": 0, "cooldown": 9}}}})"));
    // The stat replaces the 9 of the skill with id 0. The other skill comes first among the
    // children and keeps its 7, so the id decides and not the order.
    SetStat(hero, StatKey::AttackSpeed, 1.5f);
    Step();

    EXPECT_EQ(hero.SkillCaster().GetSkillById(0)->Cooldown(), 1.5f);
    EXPECT_EQ(hero.SkillCaster().GetSkillById(1)->Cooldown(), 7.0f);
}

TEST_F(UnitTest, HerosEntrance_LeadsToIdleOnlyWhenItsOwnAnimationEnds) {
    const Actor& hero = Engine::Instantiate(Define(R"({"extends": "Test/Unit",
        "Fsm": {"initStateType": "Hero_Born_State"}, "Hero_Born_State": {}, "Hero_Idle_State": {}})"));
    Step();
    EXPECT_EQ(hero.Animation().CurrentAnimationName(), "Appear");

    // Another animation ends while the hero is still being born, which must not count as the end
    // of his entrance. Only "Appear", played again below, may lead him on to idle.
    hero.Animation().Play("Attack", false, true);
    Wait(1);
    EXPECT_TRUE(hero.Fsm().IsCurrentState<Hero_Born_State>());

    hero.Animation().Play("Appear", false, true);
    Wait(0.6f);
    EXPECT_TRUE(hero.Fsm().IsCurrentState<Hero_Idle_State>());
    EXPECT_EQ(hero.Animation().CurrentAnimationName(), "Idle");
}

} // namespace
