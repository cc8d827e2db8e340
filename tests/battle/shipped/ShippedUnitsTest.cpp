/*
 * Puts single units of the shipped tables on the first chapter's field and watches how they fight.
 * SendAlly and SendEnemy place them at chosen distances, RunUntil waits for a wound or an
 * animation, and the wounds are compared with the attacker's own damage stat. Most of these
 * comparisons are exact, so a stray unit that strikes too would spoil them. For that reason the
 * hero is dismissed in every test but his own.
 */
#include "battle/shipped/FightTest.h"
#include "battle/units/actors/Hero.h"
#include "battle/units/skills/ISkill.h"

#include <algorithm>

using testing::SizeIs;

namespace {

constexpr int Swordsman = 0;
constexpr int ShieldBearer = 2;
constexpr int Mage = 3;
constexpr int Lancer = 5;
constexpr int Orc = 2;
// The bosses share this type and differ by level: 0 is the Ogre King, 1 the Bone Lich and 2 the
// Bombardier.
constexpr int Boss = 100;
constexpr float Entrance = 6.0f;

class ShippedUnitsTest : public FightTest {
protected:
    ShippedUnitsTest() { StartChapter(0); }

    // Gives back the unit it was given, so it can wrap a Send call. The large health keeps a
    // target alive while its wounds are added up.
    static Actor& Toughen(Actor& unit) {
        unit.Stat().SetBaseValue(StatKey::Hp, 100'000.0f);
        return unit;
    }

    /// The unit strikes its foe three times in a row, each time with its row's damage and at about its row's pace.
    void ExpectSteadyBlows(const UnitData& row, const Actor& unit, const Actor& foe) {
        const float damage = unit.Stat().GetValue(StatKey::Damage);
        RunUntil([&] { return Wounds(foe) > 0.0f; }, 15.0f);
        const float before = Wounds(foe);
        // Between two blows the brain takes up to two of its steps.
        Wait(2.0f * (1.0f / row.AtkSpeed + 0.3f));
        // For an AtkSpeed of 1 the wait is 2 * (1 + 0.3) = 2.6 seconds. That is enough for two
        // more blows, while a third is due after 3 seconds at the earliest. Too slow a pace and
        // too fast a one both break the equality.
        EXPECT_EQ(Wounds(foe) - before, 2.0f * damage) << row.Prefab;
    }

    void Remove(std::initializer_list<Actor*> units) {
        for (Actor* unit : units) {
            unit->Health().Kill();
        }
        // An inactive object is the sign that the unit has left the field. Waiting for it keeps
        // the dead out of the next pair's fight, and a unit that lingers fails the test.
        RunUntil([&] { return std::ranges::none_of(units, [](Actor* unit) { return unit->GetObject().IsActive(); }); },
                 2.5f);
    }
};

TEST_F(ShippedUnitsTest, EveryUnit_StrikesAgainAndAgainAndReturnsToItsPool) {
    DismissHero();
    for (const UnitData& row : Database::S()->Ally().allyTable) {
        Actor& ally = Toughen(SendAlly(row.Type, row.Id, 2.0f));
        Actor& foe = Toughen(SendEnemy(Orc, 0, 3.5f));
        ExpectSteadyBlows(row, ally, foe);
        Remove({&ally, &foe});
    }
    for (const UnitData& row : Database::S()->Enemy().enemyTable) {
        // Bosses fight with special moves rather than steady blows, and have tests of their own
        // below.
        if (row.Type != Boss) {
            Actor& enemy = Toughen(SendEnemy(row.Type, row.Id, 3.5f));
            Actor& foe = Toughen(SendAlly(ShieldBearer, 0, 2.0f));
            ExpectSteadyBlows(row, enemy, foe);
            Remove({&enemy, &foe});
        }
    }
}

TEST_F(ShippedUnitsTest, SoldierWithoutAFoe_HoldsTheLineAndStrikesNoAir) {
    DismissHero();
    const auto& casts = Heard<CastSkillEventArgs>();
    const Actor& soldier = SendAlly(Swordsman, 0, 2.0f);
    const Actor& passerBy = SendEnemy(Orc, 0, 3.5f, Lane - 1);
    Wait(4.0f);
    // The soldier walks as far as its movement bound allows and stops exactly there.
    EXPECT_EQ(soldier.Position().x, soldier.Movement().MovementBound().XHigh);
    EXPECT_TRUE(soldier.Animation().IsPlaying("Idle"));
    EXPECT_THAT(casts, SizeIs(0));
    // The orc has to get past the soldier, or the missing strikes would prove nothing.
    EXPECT_LT(passerBy.Position().x, soldier.Position().x);
}

TEST_F(ShippedUnitsTest, MagesBolt_WoundsTheCrowdOfItsOwnLane) {
    DismissHero();
    SendAlly(Mage, 0, 1.0f);
    const std::array crowd{&SendEnemy(Orc, 0, 3.5f), &SendEnemy(Orc, 0, 3.9f)};
    const std::array neighbours{&SendEnemy(Orc, 0, 3.5f, Lane - 1), &SendEnemy(Orc, 0, 3.5f, Lane + 1)};
    RunUntil([&] { return Wounds(*crowd[0]) > 0.0f; }, 3.0f);
    // Both wounds are read in the frame of the first hit, so the bolt must reach the whole crowd
    // at once.
    EXPECT_EQ(Wounds(*crowd[1]), Wounds(*crowd[0]));
    EXPECT_EQ(Wounds(*neighbours[0]) + Wounds(*neighbours[1]), 0.0f);
}

TEST_F(ShippedUnitsTest, Lancer_OpensItsLifeWithAChargeThroughTheFoesAhead) {
    DismissHero();
    const Actor& lancer = SendAlly(Lancer, 0, 0.0f);
    // Both foes stand on the same spot, so one that is struck alone shows at once.
    const std::array foes{&Toughen(SendEnemy(Orc, 0, 2.9f)), &Toughen(SendEnemy(Orc, 0, 2.9f))};
    // Running, it would need over a second to meet them, and would strike only one.
    RunUntil([&] { return Wounds(*foes[0]) > 0.0f; }, 1.0f);
    const float damage = lancer.Stat().GetBaseValue(StatKey::Damage);
    EXPECT_EQ(Wounds(*foes[0]), damage);
    EXPECT_EQ(Wounds(*foes[1]), damage);
}

TEST_F(ShippedUnitsTest, OgreKing_ChargesIntoTheLineAndThenSwingsHisClub) {
    DismissHero();
    const std::array line{&Toughen(SendAlly(ShieldBearer, 0, 2.6f)), &Toughen(SendAlly(ShieldBearer, 0, 2.6f))};
    const Actor& king = SendEnemy(Boss, 0, Entrance);
    const float damage = king.Stat().GetValue(StatKey::Damage);
    // Each animation is waited for from the moment the last was seen, so the three must come in
    // this order.
    for (const std::string_view animation : {"Roar", "Charge", "Impact"}) {
        RunUntil([&] { return king.Animation().IsPlaying(animation); }, 4.0f);
    }
    EXPECT_EQ(Wounds(*line[0]), damage);
    EXPECT_EQ(Wounds(*line[1]), damage);

    // The impact has dealt one damage and the club must add two more: with a damage of 10 the
    // wounds go from 10 to 30. A total that jumps past 30 never equals it and runs into the limit.
    RunUntil([&] { return Wounds(*line[1]) == 3.0f * damage; }, 6.0f);
    EXPECT_TRUE(king.Animation().IsPlaying("Attack"));
}

TEST_F(ShippedUnitsTest, BoneLich_WoundsTheLineAndTheFenceBehindIt) {
    DismissHero();
    const Actor& fence = *Mode().FenceReference->Value();
    const Actor& guard = Toughen(SendAlly(ShieldBearer, 0, 2.6f));
    const Actor& lich = SendEnemy(Boss, 1, 3.9f);
    RunUntil([&] { return lich.Animation().IsPlaying("Summon"); }, 30.0f);
    // The guard may have been struck before the summoning, so only what is added from here counts.
    // The fence is held to its total instead, which also shows that nothing reached it earlier.
    const float before = Wounds(guard);
    Wait(2.0f);
    const float damage = lich.Stat().GetValue(StatKey::Damage);
    EXPECT_EQ(Wounds(guard) - before, damage);
    EXPECT_EQ(Wounds(fence), damage);
}

TEST_F(ShippedUnitsTest, Bombardier_AtHalfHealthLandsEveryShellOnTheFence) {
    DismissHero();
    const Actor& fence = *Mode().FenceReference->Value();
    Toughen(SendAlly(ShieldBearer, 0, 2.6f));
    Actor& bombardier = SendEnemy(Boss, 2, 3.9f);
    // Health is set straight to the threshold, which spares the test a long fight.
    bombardier.Health().SetCurrentHealth(0.5f * bombardier.Health().MaxHealth());
    RunUntil([&] { return bombardier.Animation().IsPlaying("Siege"); }, 5.0f);
    Wait(4.0f);
    // The total of 210 is written out here and not read from the boss's stats, so it must be
    // changed together with the data.
    EXPECT_EQ(Wounds(fence), 3.0f * 70.0f);
}

TEST_F(ShippedUnitsTest, Hero_ThrowsHisAxeAndBreaksOffForAnUltimateThatGrowsWithItsVictims) {
    const Actor& hero = *Mode().HeroReference->Value();
    const Actor& near = SendEnemy(Orc, 1, 4.5f);
    const Actor& king = SendEnemy(Boss, 0, Entrance, Lane - 1);
    RunUntil([&] { return Wounds(near) > 0.0f; }, 4.0f);
    // The ultimate is cast while the attack animation plays, as otherwise there would be nothing
    // to break off.
    RunUntil([&] { return hero.Animation().IsPlaying("Attack"); }, 3.0f);

    const float before = Wounds(near);
    ASSERT_TRUE(hero.SkillCaster().CastSkillById(Hero::UltimateSkillId));
    RunUntil([&] { return Wounds(king) > 0.0f; }, 1.5f);
    // If the axe dealt 10, the ultimate must deal more than 50 to the orc and more than 100 to the
    // king, whom it reaches after the orc.
    EXPECT_GT(Wounds(near) - before, 5.0f * before);
    EXPECT_GT(Wounds(king), 2.0f * (Wounds(near) - before));
    // Going back to the attack shows that the broken-off skill has not left him stuck.
    RunUntil([&] { return hero.Animation().IsPlaying("Attack"); }, 3.0f);
}

} // namespace
