/*
 * Plays whole attacks on the game's shipped skeletons, so the event and animation names in the
 * rigs are tested along with the skills. Soldiers are driven by a small brain that walks, idles
 * and attacks; the hero is told directly which skill to cast. Damage lands when an animation
 * raises its event, so the waits follow the length of the animations, and a changed rig can shift
 * the expected counts.
 */
#include "SkillTest.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/units/actors/Hero.h"

namespace {

/// Skills on the game's own rigs. The soldiers are the examples of docs/content/units.md.
class ShippedRigsTest : public SkillTest {
protected:
    /// It walks up to its target, and attacks for as long as it has one.
    Actor& MakeSoldier(std::string_view children, float attackRange) {
        // The three decisions are written before Define, since the brain refers to them by these
        // asset names.
        WriteContent("assets/Test/HasTarget.json", R"({"class": "AIHasTarget"})");
        WriteContent("assets/Test/Cast.json", R"({"class": "AISkillCasting"})");
        WriteContent("assets/Test/Executing.json", R"({"class": "AIIsSkillExecuting"})");
        // The soldier runs until it has a target, then idles. A cast takes it from idling to
        // attacking, and the end of the skill takes it back, which repeats the attack until the
        // target is lost and it runs again.
        constexpr std::string_view brain = R"({"localTransitions": [
            {"state": "Unit_Run_State", "transitions": [{"decision": "Test/HasTarget", "trueState": "Unit_Idle_State"}]},
            {"state": "Unit_Idle_State", "transitions": [
                {"decision": "Test/Cast", "trueState": "Unit_Attack_State"},
                {"decision": "Test/HasTarget", "falseState": "Unit_Run_State"}]},
            {"state": "Unit_Attack_State",
             "transitions": [{"decision": "Test/Executing", "falseState": "Unit_Idle_State"}]}]})";
        // The brain is passed as an argument and so keeps its single braces; the surrounding
        // format string has to double its own.
        return SpawnUnit(Define(fmt::format(R"({{"extends": "Test/Caster", "Fsm": {{"initStateType": "Unit_Run_State"}},
            "Unit_Dead_State": {{"animation": "Death"}}, "Brain": {}, "children": {{{}}}}})",
                                            brain, children)),
                         {.attackRange = attackRange});
    }

    /// With 20 "Damage" and 1.5 "SkillDamage".
    Actor& MakeHero() {
        // The ultimate refers to "MapReference", so the map is made before the hero.
        MakeMap();
        WriteContent("templates/Test/Ultimate.json", R"({"TimeDespawner": {"duration": 1.4}, "SkeletonAnimation": {
            "rig": "Heroes/Hero0Ultimate", "animation": "Strike", "loop": false}})");
        // The ultimate is marked "ignore", which keeps it out of random choice, so it is cast by
        // its id. It cannot be interrupted once it runs, while the basic attack can.
        Actor& hero =
            Make(R"({"Hero": {}, "CharacterStat": {}, "SkillCaster": {}, "Animation": {"animation": "Graphic"},
            "children": {
              "Graphic": {"SkeletonAnimation": {"rig": "Heroes/Hero0"}},
              "Attack": {"MultiTaskSkill": {"id": 0, "priority": 1}, "TaskRunner": {},
                "children": {"Throw": {"RangeTask": {"animation": "Attack", "eventName": "attack"}}}},
              "Skill": {"MultiTaskSkill": {"id": 1, "ignore": true, "interruptible": false}, "TaskRunner": {},
                "children": {"Strike": {"UltimateTask": {
                  "animation": "Ultimate", "atkEventName": "attack", "dmgEventName": "damage",
                  "bulletPrefab": "Test/Ultimate", "mapActor": "MapReference", "activeEnemies": "ActiveEnemies",
                  "shakePreset": "Shakes/Ultimate"}}}}}})")
                .RequireComponent<Actor>();
        SetStat(hero, StatKey::Damage, 20.0f);
        SetStat(hero, StatKey::SkillDamage, 1.5f);
        Step();
        return hero;
    }

    TutorialSave& StartTutorials() {
        Make(R"({"TutorialManager": {}})");
        // The manager is reached through its instance after one frame. The reference returned is
        // to its own save, so a test can change the progress while the hero is fighting.
        Step();
        return TutorialManager::Instance().Data();
    }
};

TEST_F(ShippedRigsTest, Swordsman_WalksUpAndStrikesAgainAndAgain) {
    // The foe stands at 2.5 and the soldier's range is 1, so it has to walk before its first
    // strike.
    const Actor& foe = MakeFoe(2.5f);
    MakeSoldier(R"(
        "Graphic": {"SkeletonAnimation": {"rig": "Allies/Ally00"}},
        "Attack": {"MultiTaskSkill": {}, "TaskRunner": {}, "children": {
          "Strike": {"MeleeTask": {"animations": ["Attack"], "eventName": "attack",
                                   "targetLayerMask": ["Enemy"], "hitRange": 1}}}})",
                1.0f);
    Wait(4.8f);
    // Three strikes of 10 fit into the 4.8 s, walk included.
    EXPECT_EQ(Wounds(foe), 30.0f);
}

TEST_F(ShippedRigsTest, Archer_ShootsArrowsThatWoundAndReturnToTheirPool) {
    WriteContent("templates/Test/Arrow.json", R"({"layer": "Bullet",
        "Bullet2D": {"maxDistance": 8, "impactEffect": "Effects/HitSpark"},
        "MoveStraightForward": {"speed": 9},
        "CircleCollider": {"radius": 0.1, "isTrigger": true},
        "SkeletonAnimation": {"rig": "Bullets/Arrow", "animation": "Fly"}})");
    // At 4 the foe is already within the archer's range of 5, so no walk is needed.
    const Actor& foe = MakeFoe(4.0f);
    MakeSoldier(R"(
        "Graphic": {"SkeletonAnimation": {"rig": "Allies/Ally10"}, "children": {"Muzzle": {"position": [0.55, 0.45]}}},
        "Attack": {"MultiTaskSkill": {}, "TaskRunner": {}, "children": {
          "Shoot": {"RangeTask": {"animation": "Attack", "eventName": "attack", "firePoint": "Muzzle",
                                  "bulletPrefab": "Test/Arrow", "targetLayerMask": ["Enemy"],
                                  "damageDealer": {"source": {"method": "RANGE"}}}}}})",
                5.0f);
    Wait(3.9f);
    EXPECT_EQ(Wounds(foe), 30.0f);
    // No arrow may still be in flight or left lying about after its hit; all have gone back.
    EXPECT_THAT(Spawned("Test/Arrow"), testing::IsEmpty());
}

TEST_F(ShippedRigsTest, Ultimate_BreaksOffTheAttackShowsItsEffectAndThenStrikesEveryEnemy) {
    StartTutorials();
    // The second foe stands on another lane, farther off, to show that the ultimate is not bound
    // by the hero's own lane or reach.
    const std::array foes{&MakeFoe(1.0f), &MakeFoe(5.0f, 3)};
    Actor& hero = MakeHero();
    hero.SkillCaster().CastSkillById(Hero::BasicSkillId);
    Wait(0.2f);
    // The basic attack is just 0.2 s old, so being accepted here means that the ultimate may break
    // it off.
    ASSERT_TRUE(hero.SkillCaster().CastSkillById(Hero::UltimateSkillId));

    Wait(1.1f);
    EXPECT_THAT(Spawned("Test/Ultimate"), testing::IsEmpty());
    Wait(0.15f);
    ASSERT_EQ(Spawned("Test/Ultimate").size(), 1u);
    EXPECT_EQ(Spawned("Test/Ultimate").front()->Position(), Engine::Vec2(3.0f, 0.5f));
    // The effect comes before the blow: "attack" spawns it, and the later "damage" event wounds.
    EXPECT_EQ(Wounds(*foes[0]), 0.0f);

    Wait(1.0f);
    // 50 equals 20 × (1 + 1.5), from the damage and skill damage set in MakeHero.
    EXPECT_EQ(Wounds(*foes[0]), 50.0f);
    EXPECT_EQ(Wounds(*foes[1]), 50.0f);
    EXPECT_FALSE(hero.SkillCaster().IsExecuting());
    // The effect appeared between 1.1 and 1.25 s and lasts 1.4 s, so it is gone by 2.65 s at the
    // latest; this wait ends at 2.75 s.
    Wait(0.5f);
    EXPECT_THAT(Spawned("Test/Ultimate"), testing::IsEmpty());
}

TEST_F(ShippedRigsTest, Ultimate_KillsEveryOtherTimeUntilTheHerosTutorialIsComplete) {
    TutorialSave& tutorial = StartTutorials();
    tutorial.curTut = 2;
    const Actor& hero = MakeHero();
    // A fresh foe for each strike keeps earlier wounds out of the result.
    const auto strike = [&] {
        const Actor& foe = MakeFoe(1.0f);
        Perform(hero);
        return Wounds(foe);
    };
    // Braces evaluate their elements from left to right, so the strikes happen in the order
    // listed. With parentheses the order would be unspecified.
    EXPECT_THAT((std::array{strike(), strike(), strike(), strike()}),
                testing::ElementsAre(100.0f, 50.0f, 100.0f, 50.0f));
    tutorial.lstComplete.push_back(2);
    // The fifth strike would have been the next kill, so 50 shows that completing the tutorial
    // ended the alternation.
    EXPECT_EQ(strike(), 50.0f);
}

} // namespace
