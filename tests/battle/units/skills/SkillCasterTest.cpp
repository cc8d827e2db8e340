/*
 * Covers the life of a skill from request to cooldown, the caster that queues, interrupts and
 * chooses among skills, and the components that cast on their own when a delay, health or a
 * distance allows. Units are built from JSON children, mostly through Timed, whose skills last
 * half a second. Requests are taken up in a later frame, so many tests step once or twice between
 * asking and checking. The last test shows that templates with contradictions are refused when
 * they are defined.
 */
#include "SkillTest.h"
#include "battle/units/states/UnitStates.h"
#include "engine/time/Time.h"

#include <set>

namespace {

class SkillCasterTest : public SkillTest {
protected:
    /// A child whose skill, with these fields, lasts half a second. `more` is further components.
    static std::string Timed(std::string_view name, std::string_view fields, std::string_view more = {}) {
        // The further components stand before "children" and bring their comma only when there are
        // some; a stray comma would make the JSON invalid.
        return fmt::format(R"("{}": {{"MultiTaskSkill": {{{}}}, "TaskRunner": {{}}, {}{}
            "children": {{"Wait": {{"WaitTask": {{"duration": 0.5}}}}}}}})",
                           name, fields, more, more.empty() ? "" : ",");
    }

    // Casts made before this subscription are not counted. The counter is shared, so a test that
    // loops over several skills sets it back to 0 first.
    void CountCasts(Skill& skill) {
        skill.OnCastingEvent().Add({this, [this] { ++m_Casts; }});
    }

    int m_Casts = 0;
};

TEST_F(SkillCasterTest, Cooldown_RunsInGameTimeAndRefusesCasts) {
    Skill& skill = SkillOn(MakeCaster(Timed("Skill", R"("cooldown": 2)")));
    CountCasts(skill);
    skill.Cast();
    skill.Cast();
    Wait(1.0f);
    // After 1 s the skill, which lasts half a second, is over, so the next cast is refused by the
    // cooldown alone.
    EXPECT_FALSE(skill.IsExecuting());
    skill.Cast();
    EXPECT_EQ(m_Casts, 1);

    Engine::Time::SetScale(0.0f);
    Wait(2.0f);
    // Two seconds at scale 0 leave the remaining second untouched.
    EXPECT_NEAR(skill.RemainingCooldownTime(), 1.0f, 0.02f);

    Engine::Time::SetScale(2.0f);
    // At double speed 0.55 s count as 1.1 s, enough for the second that was left.
    Wait(0.55f);
    EXPECT_TRUE(skill.CanCast());
}

TEST_F(SkillCasterTest, Cooldown_CanBeStartedShortenedPausedAndSkipped) {
    Skill& skill = SkillOn(MakeCaster(Timed("Skill", R"("cooldown": 10, "startingCooldown": 2)")));
    EXPECT_TRUE(skill.IsCooldown());
    // The skill begins on cooldown, but with its full 10 s; the call to SetStartingCooldown below
    // is what brings it down to 2.
    EXPECT_GT(skill.RemainingCooldownTime(), 9.9f);

    skill.SetStartingCooldown(2.0f);
    skill.SetActiveCooldownTimer(false);
    Wait(1.0f);
    // The comparison is exact because the stopped timer must not take off even one frame.
    EXPECT_EQ(skill.RemainingCooldownTime(), 2.0f);
    // Taking 5 off the 2 that remain ends the cooldown, even with the timer still stopped.
    skill.FasterCooldown(5.0f);
    Step();
    EXPECT_TRUE(skill.CanCast());

    skill.SetCastNoCooldown(true);
    skill.Cast();
    EXPECT_FALSE(skill.IsCooldown());
    // Lets the first cast run out. The second one then shows that the exemption from cooldown held
    // for one cast.
    Wait(1.0f);
    skill.Cast();
    EXPECT_TRUE(skill.IsCooldown());
}

TEST_F(SkillCasterTest, Steps_AnnounceTheCastAndStartTheCooldownWhereTheSkillLeavesItToThem) {
    const auto makeSkill = [this](std::string_view flags) -> Skill& {
        return SkillOn(MakeCaster(fmt::format(R"("Skill": {{"TaskRunner": {{}},
            "MultiTaskSkill": {{"cooldown": 9, "startCooldownManually": true, "invokeCastingSkillManually": true}},
            "children": {{"Before": {{"WaitTask": {{"duration": 0.2}}}},
                "Step": {{"SkillTask": {{"invokeCastingSkill": true, "completeWhenAllChildrenStop": true, {}}},
                          "WaitTask": {{"duration": 0.4}}}}}}}})",
                                              flags)));
    };
    struct Case {
        std::string_view flags;
        // Whether the skill is on cooldown at 0.4 s, while "Step" runs, and at 0.8 s, when the 0.2
        // s and 0.4 s of both steps are over.
        bool coolsMidway, coolsAtEnd;
    };
    // Setting both flags starts no cooldown at either point, unlike each flag by itself.
    for (const Case& each :
         {Case{R"("cooldownAtBegin": true)", true, true}, Case{R"("cooldownAtEnd": true)", false, true},
          Case{R"("cooldownAtBegin": true, "cooldownAtEnd": true)", false, false}}) {
        SCOPED_TRACE(each.flags);
        Skill& skill = makeSkill(each.flags);
        m_Casts = 0;
        CountCasts(skill);
        skill.Cast();
        // The skill leaves the announcement to "Step", which waits behind "Before", so nothing is
        // heard at the moment of the cast.
        EXPECT_EQ(m_Casts, 0);
        Wait(0.4f);
        EXPECT_EQ(m_Casts, 1);
        EXPECT_EQ(skill.IsCooldown(), each.coolsMidway);
        Wait(0.4f);
        EXPECT_EQ(skill.IsCooldown(), each.coolsAtEnd);

        // Clears the cooldown of the previous cast, which would refuse the next one. Stopping at
        // once then catches the skill in "Before", ahead of the step that handles the cooldown.
        skill.Reset();
        skill.Cast();
        skill.Stop();
        EXPECT_TRUE(skill.IsCooldown()) << "an interruption pays, although the step had not begun";
    }
}

TEST_F(SkillCasterTest, Queue_CastsOneSkillAtATimeAndNothingWhileLocked) {
    Actor& unit = MakeCaster(Timed("A", R"("id": 1)") + "," + Timed("B", R"("id": 2)"));
    ISkillCaster& caster = unit.SkillCaster();
    // No skill has the id 3. The second request for 1 below fails as well, since that skill is
    // already waiting.
    EXPECT_FALSE(caster.CastSkillById(3));
    EXPECT_TRUE(caster.CastSkillById(1));
    EXPECT_FALSE(caster.CastSkillById(1));
    Step();
    EXPECT_TRUE(caster.CastSkillById(2));
    Wait(0.3f);
    // At 0.3 s the first skill, which lasts 0.5 s, is still current and the second merely waits.
    EXPECT_EQ(caster.CurrentSkill(), &SkillOn(unit, "A"));

    caster.SetLocked(true);
    // The first skill ends during this wait, and the lock keeps the second from following. Its
    // request is not lost: unlocking starts it without a new call.
    Wait(1.0f);
    EXPECT_FALSE(caster.IsExecuting());
    caster.SetLocked(false);
    Step(2);
    EXPECT_TRUE(SkillOn(unit, "B").IsExecuting());
}

TEST_F(SkillCasterTest, Request_InterruptsByPriorityUnlessTheRunningSkillForbidsIt) {
    struct Case {
        std::string_view running;
        bool isQueued, runsOn;
    };
    // The requested skill has priority 3. It breaks off a 5 but not another 3, so a lower number
    // is the stronger one. The id -1 gives way despite its priority of 0. A skill that cannot be
    // interrupted refuses the request, unless "lockOtherSkills" is off: then the request waits.
    for (const Case& each :
         {Case{R"("id": 1, "priority": 5)", true, false}, Case{R"("id": 1, "priority": 3)", true, true},
          Case{R"("id": -1, "priority": 0)", true, false},
          Case{R"("id": 1, "priority": 5, "interruptible": false)", false, true},
          Case{R"("id": 1, "interruptible": false, "lockOtherSkills": false)", true, true}}) {
        SCOPED_TRACE(each.running);
        Actor& unit = MakeCaster(Timed("A", each.running) + "," + Timed("B", R"("id": 2, "priority": 3)"));
        unit.SkillCaster().CastSkillById(SkillOn(unit, "A").Id());
        Step();
        EXPECT_EQ(unit.SkillCaster().CastSkillById(2), each.isQueued);
        EXPECT_EQ(SkillOn(unit, "A").IsExecuting(), each.runsOn);
    }
}

TEST_F(SkillCasterTest, RandomCast_ChoosesAmongTheSkillsThatAreOffered) {
    // Two skills are on offer. The others are ruled out by being ignored, locked, cast
    // automatically, inactive, locked through the caster below, or placed deeper than a direct
    // child.
    ISkillCaster& caster = MakeCaster(R"("A": {"Skill": {"id": 1}}, "B": {"Skill": {"id": 2}},
        "Ignored": {"Skill": {"id": 3, "ignore": true}}, "Locked": {"Skill": {"id": 4, "isLocked": true}},
        "Auto": {"Skill": {"id": 5, "autoCast": true}}, "Off": {"active": false, "Skill": {"id": 6}},
        "Later": {"Skill": {"id": 7}}, "Deep": {"children": {"Down": {"Skill": {"id": 8}}}})")
                               .SkillCaster();
    caster.SetLockSkill(7, true);
    std::set<int> chosen;
    // If both are equally likely, the chance that thirty rounds miss one of them is about one in
    // 500 million.
    for (int round = 0; round < 30; ++round) {
        Step();
        ASSERT_TRUE(caster.CastRandomAvailableSkill());
        Step();
        chosen.insert(caster.CurrentSkill()->Id());
        // Frees the caster; otherwise the next round would find a skill still running.
        caster.InterruptCurrentSkill();
    }
    EXPECT_THAT(chosen, testing::ElementsAre(1, 2));
}

TEST_F(SkillCasterTest, UnitThatDiesInMidCast_ComesBackFromItsPoolReady) {
    // The skill cannot be interrupted and has a long cooldown, so both its execution and its
    // cooldown would block the next life if either were kept.
    const auto source = DefineCaster(Timed("Skill", R"("cooldown": 9, "interruptible": false)"));
    Actor& unit = SpawnUnit(source);
    Step();
    unit.SkillCaster().CastSkillById(0);
    Step();
    unit.Fsm().ChangeState<Unit_Dead_State>();
    EXPECT_FALSE(unit.SkillCaster().IsExecuting());
    // Time for the dead unit to return to its pool, so that the next spawn picks the same one.
    Wait(1.0f);

    ASSERT_EQ(&SpawnUnit(source), &unit);
    EXPECT_TRUE(unit.SkillCaster().CastSkillById(0));
    Step(2);
    EXPECT_TRUE(unit.SkillCaster().IsExecuting());
}

TEST_F(SkillCasterTest, PassiveSkill_CastsItselfAgainOnlyOnceItsExecutionHasEnded) {
    Actor& unit = MakeCaster(R"("Skill": {"PassiveSkill": {"cooldown": 1}})");
    Skill& skill = SkillOn(unit);
    // The passive skill casts itself as the unit is made, before anything is counted.
    EXPECT_TRUE(skill.IsExecuting());
    CountCasts(skill);
    skill.SetExecuting(false);
    Wait(3.5f);
    // In 3.5 s a cooldown of 1 s could run out three times, but the second execution is never
    // ended, so a single further cast is counted.
    EXPECT_EQ(m_Casts, 1);
}

TEST_F(SkillCasterTest, AutoCast_WaitsItsDelayAndCountsItsUses) {
    // By 3.9 s the skill that locks the others has used both of its casts, the one that does not
    // lock them a single one.
    for (const auto& [locks, casts] : {std::pair{"true", 2}, std::pair{"false", 1}}) {
        Actor& unit = MakeCaster(Timed("Skill", fmt::format(R"("lockOtherSkills": {})", locks),
                                       R"("AutoCast": {"skill": ".", "startingDelay": 1, "numberOfUse": 2})"));
        m_Casts = 0;
        CountCasts(SkillOn(unit));
        Wait(0.9f);
        EXPECT_EQ(m_Casts, 0);
        // A skill that casts itself is not on offer to the random choice.
        EXPECT_FALSE(unit.SkillCaster().HasAvailableSkill());
        Wait(3.0f);
        EXPECT_EQ(m_Casts, casts);
    }
}

TEST_F(SkillCasterTest, HealthTrigger_BreaksOffTheAttackOnceInEachLife) {
    Actor& unit =
        MakeCaster(Timed("Attack", R"("id": 0)") + "," +
                   Timed("Skill", R"("id": 1)", R"("CastOnHealthThreshold": {"healthThreshold": 0.5, "limitUse": 1})"));
    CountCasts(SkillOn(unit));
    unit.SkillCaster().CastSkillById(0);
    // One point above half of 100. The 50 below does trigger, so the threshold itself is included.
    unit.Health().SetCurrentHealth(51.0f);
    Step(3);
    EXPECT_EQ(m_Casts, 0);

    unit.Health().SetCurrentHealth(50.0f);
    Step(2);
    EXPECT_FALSE(SkillOn(unit, "Attack").IsExecuting());
    EXPECT_TRUE(unit.Fsm().IsCurrentState<Unit_Skill_State>());
    Wait(2.0f);
    // The health stays at 50 for two more seconds, but "limitUse" allows no second cast.
    EXPECT_EQ(m_Casts, 1);

    // Switching the unit off and on begins a new life, which restores the use that was spent.
    unit.GetObject().SetActive(false);
    unit.GetObject().SetActive(true);
    unit.Health().SetCurrentHealth(10.0f);
    Wait(2.0f);
    EXPECT_EQ(m_Casts, 2);
}

TEST_F(SkillCasterTest, Trigger_WaitsForASkillThatCannotBeInterrupted) {
    Actor& unit =
        MakeCaster(Timed("Attack", R"("id": 0, "interruptible": false)") + "," +
                   Timed("Skill", R"("id": 1)", R"("CastOnHealthThreshold": {"healthThreshold": 0.5, "limitUse": 1})"));
    unit.SkillCaster().CastSkillById(0);
    Step();
    // The trigger fires while the attack still runs. Its request has to be kept until the attack
    // ends after half a second, not dropped.
    unit.Health().SetCurrentHealth(10.0f);
    Wait(0.4f);
    EXPECT_FALSE(SkillOn(unit).IsExecuting());
    Wait(0.3f);
    EXPECT_TRUE(SkillOn(unit).IsExecuting());
}

TEST_F(SkillCasterTest, DistanceTriggers_SeeOnlyWhatIsNearOnTheirLane) {
    for (const std::string_view trigger :
         {R"("CastOnRangeThreshold": {"activeEnemy": "ActiveEnemies"})",
          R"("CastOnChargeThreshold": {"targetLayerMask": ["Enemy"], "chargeRage": 2.5})"}) {
        SCOPED_TRACE(trigger);
        // This foe is close enough but on another lane, so it must not set off the trigger.
        Actor& beside = MakeFoe(0.0f, 1);
        Actor& ahead = MakeFoe(3.1f);
        Actor& unit = MakeCaster(Timed("Skill", R"("castingRange": 3)", trigger));
        Step(3);
        EXPECT_FALSE(SkillOn(unit).IsExecuting());
        // Crosses the casting range of 3, from 3.1 to 2.9, on the unit's own lane.
        ahead.Movement().Teleport({2.9f, 0.0f});
        Step(2);
        EXPECT_TRUE(SkillOn(unit).IsExecuting());
        Enemies().Clear();
        // The foes are removed so that the second trigger starts with a clear field.
        beside.Destroy();
        ahead.Destroy();
    }
}

TEST_F(SkillCasterTest, RangeAndHealthTrigger_NeedsBoth) {
    Actor& boss =
        MakeCaster(Timed("Skill", R"("castingRange": 3)",
                         R"("CastOnRangeAndHealthThreshold": {"activeEnemy": "ActiveAllies", "healthThreshold": 0.5})"),
                   {.side = ActorType::Enemy});
    // Low health with no ally near comes first, then an ally at distance 2 with the health above
    // half. Neither may suffice before both hold at once.
    boss.Health().SetCurrentHealth(40.0f);
    Step(3);
    boss.Health().SetCurrentHealth(60.0f);
    MakeCaster("", {.position = {-2.0f, 0.0f}});
    Step(3);
    EXPECT_FALSE(SkillOn(boss).IsExecuting());
    boss.Health().SetCurrentHealth(40.0f);
    Step(2);
    EXPECT_TRUE(SkillOn(boss).IsExecuting());
}

TEST_F(SkillCasterTest, TemplateThatCouldNotWork_IsRefused) {
    // Each pair holds the children of a template and a piece of the message expected for it.
    const std::pair<std::string, std::string> cases[] = {
        {R"("A": {"Skill": {"id": 3}}, "B": {"Skill": {"id": 3}})", "B is the second skill with the id 3"},
        {R"("A": {"MultiTaskSkill": {}})", "has no TaskRunner"},
        {R"("A": {"MultiTaskSkill": {}, "TaskRunner": {}})", "it has no step"},
        {R"("A": {"CastOnHealthThreshold": {}})", "has no Skill"},
        {R"("A": {"children": {"B": {"Skill": {}, "CastOnHealthThreshold": {}}}})", "on a direct child"},
        {SkillOf(R"("MeleeTask": {"animations": ["Attack", "Swing"], "eventName": "attack"})"),
         R"(no animation "Swing")"},
        {SkillOf(R"("MeleeAoeTask": {"animation": "Attack"})"), R"("eventName" is missing)"},
        {SkillOf(R"("RangeTask": {"animation": "Idle", "eventName": "attack"})"), R"("Idle" has no event "attack")"},
        {SkillOf(R"("RangeTask": {"bulletPrefab": "Test/Bullet"})"), R"("firePoint" is missing)"},
        {SkillOf(R"("RangeRandomPosition": {"bulletPerAttack": 0})"), "at least 1"},
        {SkillOf(R"("ChargeToTargetTask": {"chargeAnimation": "Run"})"), "a charge never ends"},
        {SkillOf(R"("UltimateTask": {"animation": "Skill", "dmgEventName": "boom", "activeEnemies": "ActiveEnemies"})"),
         R"(no event "boom")"},
        {SkillOf(R"("PlayAnimationTask": {"skeleton": "Graphic", "animation": "Roar"})"), "Roar"},
        {SkillOf(R"("ChangeStateTask": {"stateType": "Hero_Idle_State"})"), "lacks the state"}};
    for (const auto& [children, message] : cases) {
        // Defining the template is enough to fail; no unit is spawned, so the mistake shows up
        // before a battle needs it.
        EXPECT_THAT([&] { DefineCaster(children); }, FailsWith(message));
    }
}

} // namespace
