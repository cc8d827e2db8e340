/*
 * Pins down how a fighter's health reacts to writes, a moved maximum, shields and damage. The
 * fixture logs the health at each value-changed announcement, so the tests compare whole
 * sequences, including writes that announce nothing.
 */
#include "battle/units/damage/Health.h"

#include "battle/units/CombatTest.h"

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HealthTest : public CombatTest {
protected:
    HealthTest() {
        m_Health.OnValueChanged().Add({this, [this](IHealth& health) { m_Values.push_back(health.CurrentHealth()); }});
    }

    Health& m_Health = MakeFighter().RequireComponent<Health>();
    std::vector<float> m_Values;
};

TEST_F(HealthTest, Writes_AreClampedAndAnnouncedEvenWithoutAChange) {
    m_Health.SetCurrentHealth(-5.0f);
    m_Health.SetCurrentHealth(NAN);
    m_Health.Healing(500.0f);
    m_Health.Healing(0.0f);
    m_Health.Kill();
    // Five calls leave four entries: -5 is clamped to 0, NAN is dropped silently, 500 stops at
    // 100, healing by 0 repeats the 100, and Kill writes 0.
    EXPECT_THAT(m_Values, ElementsAre(0, 100, 100, 0));
    EXPECT_FALSE(m_Health.RequireComponent<Actor>().IsDead());
}

TEST_F(HealthTest, RaisedMaximum_HealsByAsMuch_AndALoweredOneChangesNothingElse) {
    m_Health.SetCurrentHealth(40.0f);
    m_Health.SetMaxHealth(150.0f);
    m_Health.SetMaxHealth(50.0f);
    // Raising the maximum from 100 to 150 adds 50 to the 40. Lowering it to 50 leaves 90 and
    // announces nothing, hence 90 / 50 = 1.8.
    EXPECT_THAT(m_Values, ElementsAre(40, 90));
    EXPECT_FLOAT_EQ(m_Health.HealthPercentage(), 1.8f);
}

TEST_F(HealthTest, Damage_WearsItsOwnShieldDownFirst_AndStopsAtTheFloor) {
    Step();
    std::vector<float> received;
    m_Health.SubscribeReceiveDamageEvent({this, [&](float damage, DamageType) { received.push_back(damage); }});
    m_Health.SetInvincible(true);
    m_Health.Damage(1.0f, DamageType::RAW);
    EXPECT_THAT(m_Values, IsEmpty());

    m_Health.SetInvincible(false);
    m_Health.SetMinHealth(10.0f);
    m_Health.AddShieldDamageType(DamageType::MAGIC, 8.0f);
    m_Health.Damage(5.0f, DamageType::MAGIC);
    m_Health.Damage(20.0f, DamageType::PHYSICAL);
    m_Health.Damage(7.0f, DamageType::MAGIC);
    m_Health.Damage(300.0f, DamageType::MAGIC);
    m_Health.Damage(2.0f, DamageType::MAGIC);
    // The magic shield of 8 swallows the 5, then 3 of the 7, so 80 drops to 76. The 300 stops at
    // the floor of 10, and the last 2 are neither announced nor received.
    EXPECT_THAT(m_Values, ElementsAre(100, 80, 76, 10));
    EXPECT_THAT(received, ElementsAre(5, 20, 7, 300));
}

TEST_F(HealthTest, DamageBeforeTheActorStarts_CountsAndOutlastsTheStart) {
    m_Health.Damage(30.0f, DamageType::PHYSICAL);
    Step();
    m_Health.Damage(30.0f, DamageType::PHYSICAL);
    // The hit before the first Step has to survive it: 100 - 30 = 70, then 40. A start that
    // refilled the health would give 70 twice.
    EXPECT_THAT(m_Values, ElementsAre(70, 40));
}

} // namespace
