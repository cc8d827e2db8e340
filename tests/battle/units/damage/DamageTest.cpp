/*
 * Follows a blow from its dealer through the defender's calculator to the health, the result, the
 * effects and the events, and then the shapes that find whom to strike. The dealer comes from JSON
 * inside a small component, so its defaults and parsing are tested along with it. Two fighters of
 * 100 health face each other, and the listeners note each event with its amount. Events are
 * queued, so Events() has to step before it returns them, while health and results can be read at
 * once.
 */
#include "battle/units/CombatTest.h"
#include "battle/units/damage/HitShapes.h"
#include "engine/render/Renderer.h"
#include "framework/events/CombatEvents.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives the dealer a place in a template, so that its source is read the way content is.
class Weapon final : public Component {
public:
    static void Describe(Schema<Weapon>& schema) { schema.Field("damageDealer", &Weapon::dealer); }

    DamageDealer dealer;
};

/// Notes the defender's health whenever it is applied.
class Probe final : public DamageEffect {
public:
    HitEffectApplyOrder ApplyOrder() const override { return order; }
    void Apply(Actor&, Actor& defender) override { seen.push_back(defender.Health().CurrentHealth()); }

    HitEffectApplyOrder order = HitEffectApplyOrder::BEFORE;
    std::vector<float> seen;
};

class DamageTest : public CombatTest {
protected:
    // Both fighters are members and exist before this body runs; the step at its end starts them.
    DamageTest() {
        Register<Weapon>();
        Listen<DamageBeforeHitEventArgs>("before");
        Listen<DamageAfterHitEventArgs>("after");
        Listen<DamageLastHitEventArgs>("last");
        Step();
    }

    // Each call makes a new object with a dealer of its own, and the reference holds as long as
    // that object does.
    DamageDealer& Dealer(std::string_view source) {
        const std::string json = fmt::format(R"({{"Weapon": {{"damageDealer": {{"source": {{{}}}}}}}}})", source);
        return Make(json).RequireComponent<Weapon>().dealer;
    }

    HitResult Strike(std::string_view source) { return Dealer(source).DealDamage(m_Attacker, m_Defender); }

    /// Each event as its kind and the amount in its source.
    std::vector<std::string> Events() {
        Step();
        // The list is emptied as it is handed over, so the next call reports only newer events.
        return std::exchange(m_Events, {});
    }

    static auto Flat(float amount) { return std::make_shared<Core::StatModifier>(amount, Core::StatModType::Flat); }

    // Far enough to the left that none of the shapes used below reaches it, although it is on the
    // same layer as the targets.
    Actor& m_Attacker = MakeFighter({-5.0f, 0.0f});
    Actor& m_Defender = MakeFighter({1.0f, 0.0f}, R"("SpineGraphic": {}, "SpriteRenderer": {})");

private:
    template <class Args>
    void Listen(std::string kind) {
        // The amount is read on delivery and not when the blow falls, so the source has to live
        // until then.
        GameCore::Event().Subscribe<Args>({this, [this, kind](const Args& args) {
                                               m_Events.push_back(
                                                   fmt::format("{} {}", kind, args.DamageSource->Value()));
                                           }});
    }

    std::vector<std::string> m_Events;
};

TEST_F(DamageTest, Amount_AndWhatIsReflected_FollowTypeAndMethod) {
    // Only a direct physical blow is reflected, and only its plain damage without the health
    // share: 10 + 0.25 * 100 = 35 is taken, but 0.5 * 10 = 5 comes back. Physical and magic blows
    // take at least 1, and so does the reflection of 1, where half would be 0.5; a blow of 0
    // reflects nothing. Raw damage has no such minimum: 0.5 + 25 = 25.5, and 0 stays 0.
    const struct {
        const char* source;
        float taken;
        float reflected;
    } cases[] = {
        {R"("damage": 10)", 10, 5},
        {R"("damage": 10, "damageHealthPercentage": 0.25)", 35, 5},
        {R"("damage": 1)", 1, 1},
        {R"("damage": 0)", 1, 0},
        {R"("damage": 10, "method": "OVERTIME")", 10, 0},
        {R"("damage": 10, "type": "MAGIC", "damageHealthPercentage": 0.5)", 60, 0},
        {R"("damage": 0.5, "type": "MAGIC")", 1, 0},
        {R"("damage": 0.5, "type": "RAW", "damageHealthPercentage": 0.25)", 25.5f, 0},
        {R"("damage": 0, "type": "RAW")", 0, 0},
    };
    // Both reflect, so a reflected blow that came back again would show.
    GiveStat(m_Attacker, StatKey::ReflectDamageMul, 0.5f);
    GiveStat(m_Defender, StatKey::ReflectDamageMul, 0.5f);
    for (const auto& [source, taken, reflected] : cases) {
        SCOPED_TRACE(source);
        // Both start each row at full health, so the losses of one row do not add to the next.
        m_Attacker.Health().Healing(100.0f);
        m_Defender.Health().Healing(100.0f);
        const HitResult result = Strike(source);
        EXPECT_TRUE(result.Success);
        EXPECT_EQ(result.Damage, taken);
        EXPECT_EQ(m_Defender.Health().CurrentHealth(), 100.0f - taken);
        EXPECT_EQ(m_Attacker.Health().CurrentHealth(), 100.0f - reflected);
    }
}

TEST_F(DamageTest, ReflectedBlow_LandsFirst_AndDoesNotFlash) {
    const Renderer& picture = m_Defender.RequireComponent<Renderer>();
    GiveStat(m_Attacker, StatKey::ReflectDamageMul, 0.5f);
    // The roles are swapped, so the fighter with the picture is the one hit by the reflection. It
    // is dealt inside the first blow, which is why its two events stand between those of the 10.
    Dealer(R"("damage": 10)").DealDamage(m_Defender, m_Attacker);
    EXPECT_THAT(Events(), ElementsAre("before 10", "before 5", "after 5", "after 10"));
    Step(3);
    EXPECT_EQ(picture.FlashAmount(), 0.0f);

    // The same wait after a direct blow does show a flash, which proves that three steps were long
    // enough above.
    Strike(R"("damage": 10)");
    Step(3);
    EXPECT_GT(picture.FlashAmount(), 0.0f);
}

TEST_F(DamageTest, KillingBlow_MarksTheDefenderDead_AndLaterOnesLeaveNoTrace) {
    // The result keeps the full 120.5, although the defender had only 100 to lose.
    EXPECT_EQ(Strike(R"("damage": 120.5, "type": "MAGIC")").ToString(),
              "Success: True, Immune: False, Critical: False, LastHit: True, Hurt: False, Evade: False, Block: False, "
              "Damage: 120.5, DamageType: MAGIC");
    EXPECT_TRUE(m_Defender.IsDead());
    // A blow at a dead defender fails and sends no events, so the 7 is missing from the list.
    EXPECT_FALSE(Strike(R"("damage": 7)").Success);
    EXPECT_THAT(Events(), ElementsAre("before 120.5", "after 120.5", "last 120.5"));
}

TEST_F(DamageTest, DefenderThatMarksItselfDead_TakesNoLastHit) {
    // This runs while the blow is taking the health, so the defender is already dead when the blow
    // would mark him, and the blow does not count as the last hit.
    m_Defender.Health().OnValueChanged().Add({this, [this](IHealth&) { m_Defender.SetDead(true); }});
    EXPECT_FALSE(Strike(R"("damage": 100)").LastHit);
    EXPECT_THAT(Events(), ElementsAre("before 100", "after 100"));
}

TEST_F(DamageTest, InvincibleOrImmuneDefender_OnlyReportsTheAttempt) {
    IDamageCalculator& calculator = m_Defender.DamageCalculator();
    // Each blow below has an amount of its own, by which the events can be told apart. One that is
    // turned away sends only "after"; just the 3 gets through, which leaves 97.
    calculator.SetImmuneDamageType(DamageType::MAGIC, true);
    calculator.SetImmuneDamageMethod(MethodType::AOE, true);
    EXPECT_TRUE(Strike(R"("damage": 1, "type": "MAGIC")").Immune);
    EXPECT_TRUE(Strike(R"("damage": 2, "method": "AOE")").Immune);
    calculator.SetImmuneDamageMethod(MethodType::AOE, false);
    EXPECT_TRUE(Strike(R"("damage": 3, "method": "AOE")").Success);
    m_Defender.Health().SetInvincible(true);
    EXPECT_FALSE(Strike(R"("damage": 4)").Success);

    EXPECT_THAT(Events(), ElementsAre("after 1", "after 2", "before 3", "after 3", "after 4"));
    EXPECT_EQ(m_Defender.Health().CurrentHealth(), 97.0f);
}

TEST_F(DamageTest, TemporaryModifiers_WaitForOneComputedBlow) {
    GiveStat(m_Attacker, StatKey::Damage, 10.0f);
    DamageDealer& dealer = Dealer("");
    // The source is empty, so the 10 comes from the attacker's stat.
    dealer.Init(m_Attacker.Stat());
    const auto strike = [&] { return dealer.DealDamage(m_Attacker, m_Defender).Damage; };
    IDamageCalculator& calculator = m_Defender.DamageCalculator();
    calculator.AddAttackerTemporaryModifier(StatKey::Damage, Flat(5.0f));
    // A second modifier for the same stat is not taken while one waits: the blow deals 10 + 5 =
    // 15, and the 50 shows in neither blow.
    calculator.AddAttackerTemporaryModifier(StatKey::Damage, Flat(50.0f));
    GiveStat(m_Defender, StatKey::ReflectDamageMul, 0.0f);
    calculator.AddDefenderTemporaryModifier(StatKey::ReflectDamageMul, Flat(1.0f));

    // A blow at an invincible defender is not computed and must not use the modifiers up.
    m_Defender.Health().SetInvincible(true);
    strike();
    m_Defender.Health().SetInvincible(false);
    EXPECT_EQ(strike(), 15.0f);
    EXPECT_EQ(strike(), 10.0f);
    // The reflection of 0 + 1 also held for one blow only: 15 came back from the first and nothing
    // from the second.
    EXPECT_EQ(m_Attacker.Health().CurrentHealth(), 85.0f);
}

TEST_F(DamageTest, BoundDealer_FollowsTheStatUntilReleased_ButItsSnapshotDoesNot) {
    GiveStat(m_Attacker, StatKey::Damage, 10.0f);
    DamageDealer& bow = Dealer(R"("damage": 3, "type": "MAGIC")");
    bow.DamageSource().AddModifier(Flat(1.0f));
    bow.Init(m_Attacker.Stat());
    // Binding twice must count once. Otherwise one release would leave a binding behind, and the
    // bow would follow the stat to 30.
    bow.Init(m_Attacker.Stat());
    DamageDealer arrow;
    // While bound, the stat takes the place of the 3, so the copy is made at 10 + 1 = 11 and stays
    // there. The bow goes on to 20 + 1 = 21 and stops at its release.
    arrow.CopyData(bow);
    m_Attacker.Stat().SetBaseValue(StatKey::Damage, 20.0f);
    bow.Release(m_Attacker.Stat());
    m_Attacker.Stat().SetBaseValue(StatKey::Damage, 30.0f);

    EXPECT_EQ(bow.DamageSource().Value(), 21.0f);
    EXPECT_EQ(arrow.DamageSource().Value(), 11.0f);
    EXPECT_EQ(arrow.DamageSource().Type(), DamageType::MAGIC);
}

TEST_F(DamageTest, ClonesOfATemplate_EachHaveASourceOfTheirOwn) {
    WriteContent("templates/Sword.json", R"({"Weapon": {"damageDealer": {"source": {"damage": 4}}}})");
    // If clones shared the template's source, the 9 set here would show in the next one.
    Instantiate(Template<Weapon>::Load("Sword")).dealer.DamageSource().SetValue(9.0f);
    EXPECT_EQ(Instantiate(Template<Weapon>::Load("Sword")).dealer.DamageSource().Value(), 4.0f);
}

TEST_F(DamageTest, QueuedEvents_KeepTheSourceOfADealerThatIsGone) {
    auto bullet = std::make_unique<DamageDealer>();
    bullet->DamageSource().SetValue(6.0f);
    bullet->DealDamage(m_Attacker, m_Defender);
    // The blow's events are still waiting here and have to keep the source alive by themselves.
    bullet.reset();
    EXPECT_THAT(Events(), ElementsAre("before 6", "after 6"));
}

TEST_F(DamageTest, Effects_RunBeforeEveryBlowOrAfterASuccessfulOne) {
    Probe& before = m_Attacker.GetObject().AddComponent<Probe>();
    Probe& after = m_Attacker.GetObject().AddComponent<Probe>();
    after.order = HitEffectApplyOrder::AFTER;
    DamageDealer& bow = Dealer(R"("damage": 10)");
    // Added in the wrong order on purpose, since each effect's own order must decide when it runs.
    bow.AddEffect(after);
    bow.AddEffect(before);
    DamageDealer arrow;
    arrow.CopyData(bow);
    // Copying again must replace the effects and not add to them, or each probe would note a blow
    // twice.
    arrow.CopyData(bow);

    arrow.DealDamage(m_Attacker, m_Defender);
    // The second blow fails, so the first effect still runs and sees 90, while the other does not
    // run again.
    m_Defender.Health().SetInvincible(true);
    arrow.DealDamage(m_Attacker, m_Defender);
    EXPECT_THAT(before.seen, ElementsAre(100, 90));
    EXPECT_THAT(after.seen, ElementsAre(90));
}

/// Beside the defender at x = 1 there are a bare collider at 2, a dead actor at 3 and living ones at 4 and 5.
class HitShapeTest : public DamageTest {
protected:
    HitShapeTest() {
        // It has no actor and is passed over without a report, while the dead actor after it is
        // reported as failed.
        Make(R"({"layer": "Enemy", "position": [2, 0.5], "BoxCollider": {"size": 0.5}})");
        MakeFighter({3.0f, 0.0f}).SetDead(true);
        MakeFighter({4.0f, 0.0f});
        MakeFighter({5.0f, 0.0f});
    }

    template <class Shape>
    Shape Watched(int maxTargets) {
        // With 60 damage against 100 health, the first strike at an actor hits and the second one
        // kills.
        Shape shape(m_Attacker, Dealer(R"("damage": 60)"), maxTargets);
        shape.OnSuccess = {this, [this](Actor&, Vec2 point, bool, bool lastHit) {
                               m_Blows.push_back(fmt::format("{} at {:.2f}", lastHit ? "kill" : "hit", point.x));
                           }};
        shape.OnFailed = {this, [this](Actor&) { m_Blows.emplace_back("failed"); }};
        return shape;
    }

    std::vector<std::string> Blows() { return std::exchange(m_Blows, {}); }

    const LayerMask m_Enemies = LayerMask::Of(m_Defender.GetObject().Layer());

private:
    std::vector<std::string> m_Blows;
};

TEST_F(HitShapeTest, Overlaps_StrikeUpToTheirLimit_AndNothingFromAnEarlierStrike) {
    auto circle = Watched<AttackOverlapCircle>(4);
    // The circle reaches from -3.5 to 5.5 and so covers all five bodies. The limit of 4 also
    // counts the bare collider, so the actor at 5 is left out.
    circle.DealDamage({1.0f, 0.5f}, 4.5f, m_Enemies);
    EXPECT_THAT(Blows(), ElementsAre("hit at 1.00", "failed", "hit at 4.00"));
    // Only the defender is in reach. Targets kept from the wide strike before would be struck
    // again here, and below, where the layer has no match at all.
    circle.DealDamage({1.0f, 0.5f}, 0.1f, m_Enemies);
    EXPECT_THAT(Blows(), ElementsAre("kill at 1.00"));
    circle.DealDamage({4.0f, 0.5f}, 2.0f, LayerMask::Of(Layers::Default));
    EXPECT_THAT(Blows(), IsEmpty());

    // The two points are opposite corners and may come in either order. The area begins at 4.5,
    // between the body that ends at 4.25 and the one that begins at 4.75.
    Watched<AttackOverlapArea>(4).DealDamage({6.0f, 1.0f}, {4.5f, 0.0f}, m_Enemies);
    EXPECT_THAT(Blows(), ElementsAre("hit at 5.00"));
}

TEST_F(HitShapeTest, Casts_StrikeInOrderAtThePointsOfContact) {
    // Bodies are 0.5 wide, so the ray meets them 0.25 before their middle, at 0.75 and 3.75. It
    // ends at 4, short of the last body's edge at 4.75.
    Watched<AttackRaycast2D>(5).DealDamage({0.0f, 0.5f}, {1.0f, 0.0f}, 4.0f, m_Enemies);
    EXPECT_THAT(Blows(), ElementsAre("hit at 0.75", "failed", "hit at 3.75"));
    // Coming from the right, the circle touches the right edges at 5.25 and 4.25. The actor at 4
    // already took 60 from the ray, so this strike kills it.
    Watched<AttackCircleCast2D>(5).DealDamage({7.0f, 0.5f}, {-1.0f, 0.0f}, 0.5f, 2.5f, m_Enemies);
    EXPECT_THAT(Blows(), ElementsAre("hit at 5.25", "kill at 4.25"));
}

} // namespace
