/*
 * Checks that the read-outs of the battle screen follow the state behind them: wood, level and
 * experience, the fence's health bar, and the count of enemies left. The tests enter a chapter,
 * write to the shared variables or the fence's health, or deliver events, and then compare the
 * texts on screen.
 */
#include "battle/shared/ActorSets.h"
#include "engine/render/Sprite.h"
#include "ui/battle/hud/HudTest.h"
#include "ui/battle/hud/StatusHuds.h"

namespace {

using testing::Contains;

using StatusTest = HudTest;

TEST_F(StatusTest, WoodAndLevel_FollowTheirVariables) {
    Enter(0);
    Wood().SetValue(57.9f);
    // Levels count from 0 but are shown from 1, so 2 reads as "3"; wood is cut down, not rounded,
    // so 57.9 reads as "57".
    Mode().Level->SetValue(2);
    Mode().Exp->SetValue(45);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"57", "3", "45/100"}));
}

TEST_F(StatusTest, FenceBar_WarnsFromAFifthDown) {
    Enter(0);
    IHealth& health = Mode().FenceReference->Value()->Health();
    EXPECT_THAT(Texts(), Contains(fmt::format("{0}/{0}", health.MaxHealth())));

    const auto& fill = Part<UIChapter_HpHud>().GetObject().Find("Fill")->RequireComponent<Engine::Image>();
    const Engine::Sprite* usual = fill.Sprite();
    // The maximum goes first so that both values are measured against 1000: 201 is just above a
    // fifth and keeps the usual sprite, while 200 is exactly a fifth and already changes it.
    health.SetMaxHealth(1000.0f);
    health.SetCurrentHealth(201.0f);
    EXPECT_EQ(fill.Sprite(), usual);
    health.SetCurrentHealth(200.0f);
    EXPECT_NE(fill.Sprite(), usual);
    // The sprite changes at once, but the fill is given half a second to settle at 200 / 1000 =
    // 0.2.
    Wait(0.5f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.2f);
    EXPECT_THAT(Texts(), Contains("200/1000"));
}

TEST_F(StatusTest, FenceHealth_ShowsAtMostTwoDecimals_AndWholeValuesWithout) {
    Enter(0);
    IHealth& health = Mode().FenceReference->Value()->Health();
    health.SetMaxHealth(1500.0f);
    // 7.125 lies exactly between two hundredths and must go up to 7.13; trailing zeros are
    // dropped, so 965.3999 reads as 965.4 and 300 has no decimals.
    for (const auto& [current, shown] : std::initializer_list<std::pair<float, std::string_view>>{
             {965.3999f, "965.4/1500"}, {285.5994f, "285.6/1500"}, {7.125f, "7.13/1500"}, {300.0f, "300/1500"}}) {
        health.SetCurrentHealth(current);
        EXPECT_THAT(Texts(), Contains(shown)) << current;
    }
    health.SetMaxHealth(1234.5f);
    health.SetCurrentHealth(300.0f);
    EXPECT_THAT(Texts(), Contains("300/1234.5"));
}

TEST_F(StatusTest, EnemyCount_StartsAtTheWavesTotal_AndCountsOnlyEnemies) {
    Enter(0);
    EXPECT_THAT(Texts(), Contains("x0"));
    StartWave();
    const int total = Shared<Engine::Variable<int>>("TotalEnemyOfWaves").Value();
    EXPECT_THAT(Texts(), Contains(fmt::format("x{}", total)));

    // The hero's death goes through the same event as an enemy's and must leave the count alone,
    // so the two deliveries together lower it by one. The enemy is taken from the active ones,
    // which needs the wave to have begun.
    Deliver<ActorDieEventArgs>(Mode().HeroReference->Value());
    Deliver<ActorDieEventArgs>(Shared<SOStorageActiveEnemies>("ActiveEnemies").Actors().at(0));
    EXPECT_THAT(Texts(), Contains(fmt::format("x{}", total - 1)));
}

TEST_F(StatusTest, EveryLanguage_FitsTheScreen) {
    for (const Engine::Language& language : Engine::Localization::Get().Languages()) {
        // The language is set before the scene loads, so that the screen is built in it.
        Engine::Localization::Get().SetLanguage(language.name);
        Enter(1);
        Mode().TowerBuyCount->SetValue(60);
        Tap("Buy");
        Wait(0.4f);
        EXPECT_THAT(Texts(), Contains(Engine::Translate("Hud/Buy")));
    }
}

} // namespace
