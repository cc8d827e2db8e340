/*
 * Follows a health bar from its attachment to a unit through showing, filling, hiding and reuse,
 * and finally checks the shipped bars as rendered. A bar listens to the health of its owner, and
 * its canvas and progress bar tell the tests whether it is shown and how full it looks. The last
 * test compares pixels and counts draw batches.
 */
#include "battle/units/hud/HealthBar.h"

#include "battle/units/CombatTest.h"
#include "engine/render/ScenePass.h"
#include "engine/scene/ObjectPool.h"
#include "support/Pictures.h"

using namespace Engine;

namespace {

class HealthBarTest : public CombatTest {
protected:
    /// In the order in which a unit is set up: the bar first, then the health.
    static HealthBar& Attach(Actor& actor, std::string_view path = "Bars/AllyBar") {
        HealthBar& bar = Spawn(Template<HealthBar>::Load(path));
        bar.SetOwner(actor);
        bar.SetParentConstraint(actor.HealthTrans());
        // Healing by 0 changes nothing but still announces the health, which gives the new bar its
        // first value without counting as a loss.
        actor.Health().Healing(0.0f);
        return bar;
    }

    static void Hurt(Actor& actor, float damage) { actor.Health().Damage(damage, DamageType::RAW); }
    static bool IsShown(const HealthBar& bar) { return bar.RequireComponent<Canvas>().IsEnabled(); }
    static float Fill(const HealthBar& bar) { return bar.RequireComponent<ProgressBar>().ShownValue(); }
};

TEST_F(HealthBarTest, Bar_ShowsUntilASecondAfterTheLatestLoss_ButNotForHealingOrDeath) {
    Actor& actor = MakeFighter();
    const HealthBar& bar = Attach(actor);
    EXPECT_FALSE(IsShown(bar));
    Hurt(actor, 20.0f);
    // The fill glides to a loss instead of jumping: it still reads full right after the hit and
    // has reached 0.8 half a second later.
    EXPECT_EQ(Fill(bar), 1.0f);
    Wait(0.5f);
    EXPECT_EQ(Fill(bar), 0.8f);
    Hurt(actor, 20.0f);
    Wait(0.9f);
    // This is 1.4 s after the first hit but 0.9 s after the second, so the second hit must have
    // restarted the countdown.
    EXPECT_TRUE(IsShown(bar));
    Wait(0.2f);
    EXPECT_FALSE(IsShown(bar));

    actor.Health().Healing(30.0f);
    EXPECT_FALSE(IsShown(bar));
    // 60 + 30 = 90, taken over at once, since a hidden bar has nothing to animate.
    EXPECT_EQ(Fill(bar), 0.9f);
    Hurt(actor, 10.0f);
    Hurt(actor, 80.0f);
    // The hit of 10 leaves 80 and shows the bar; the hit of 80 kills and must hide it in the same
    // frame.
    EXPECT_FALSE(IsShown(bar));
}

TEST_F(HealthBarTest, ReusedBar_FollowsAndHearsOnlyItsNewOwner) {
    Actor& first = MakeFighter({-3.0f, 0.0f});
    Actor& second = MakeFighter({1.0f, 0.0f});
    HealthBar& bar = Attach(first);
    Hurt(first, 50.0f);
    Despawn(bar.GetObject());
    ASSERT_EQ(&Attach(second), &bar);
    // The former owner is hurt on purpose: a subscription left over from the first use would show
    // the bar and lower its fill.
    Hurt(first, 10.0f);
    EXPECT_FALSE(IsShown(bar));
    EXPECT_EQ(Fill(bar), 1.0f);

    second.GetObject().SetPosition({2.0f, 0.0f});
    Hurt(second, 10.0f);
    // No frame has passed since the move, so the bar must place itself when it appears. The next
    // check covers the following in later frames.
    EXPECT_EQ(bar.GetObject().Position().x, 2.0f);
    second.GetObject().SetPosition({3.0f, 0.0f});
    Step();
    EXPECT_EQ(bar.GetObject().Position().x, 3.0f);
}

TEST_F(HealthBarTest, ShippedBars_ShowTheirSidesColour_InOneBatchWithTheUnits) {
    Make(R"({"Camera": {"background": "#efcd8a", "orthographicSize": 4.8}})");
    const std::pair<const char*, const char*> kinds[] = {{"Bars/AllyBar", "#3d9bf5"},
                                                         {"Bars/EnemyBar", "#f0533f"},
                                                         {"Bars/EliteBar", "#f0533f"},
                                                         {"Bars/BossBar", "#f0533f"}};
    std::vector<std::pair<const HealthBar*, const char*>> fullest;
    float y = 2.5f;
    for (const auto& [path, color] : kinds) {
        for (const auto& [x, damage] : {std::pair(-1.75f, 10.0f), {0.0f, 55.0f}, {1.75f, 97.0f}}) {
            Actor& actor = MakeFighter({x, y}, R"("SkeletonAnimation": {"rig": "Allies/Ally00"})");
            const HealthBar& bar = Attach(actor, path);
            Hurt(actor, damage);
            // The picture is sampled at the bar's own position. A bar at 90 % is coloured there,
            // while those at 45 % and 3 % need not be.
            if (x < 0.0f) {
                fullest.emplace_back(&bar, color);
            }
        }
        y -= 1.8f;
    }
    // Long enough for the fill to settle, yet within the second for which the bar stays visible.
    Wait(0.5f);
    const Bitmap picture = TakePicture();
    for (const auto& [bar, color] : fullest) {
        EXPECT_THAT(ColorAt(picture, bar->GetObject().Position()), LooksLike(color));
    }

    Camera::Main()->SetEnabled(false);
    DrawList list;
    ScenePass::Get().Draw(list);
    // Twelve units and twelve bars from four templates have to share a single batch.
    EXPECT_EQ(list.Batches().size(), 1u);
}

} // namespace
