/*
 * Plays short battles in chapter mode and checks what the player's record holds, which events are
 * told, and when. A test sets up the waves or the record first, starts the battle, and then drives
 * it by buying, clearing waves, delivering events and letting time pass. The record outlives a
 * battle: starting another one in the same test resumes from it, which is how reloading is tested.
 * Many cases turn on order within a frame, since a wave's end, a defeat and late payments can fall
 * together.
 */
#include "battle/ChapterTest.h"
#include "battle/units/effects/SOVfxEvent.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "framework/views/UIMgr.h"
#include "framework/views/UIView.h"
#include "services/advertising/AdPlacement.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The id of an ability that takes TowerCostReduction below zero.
constexpr int Haggler = 5;

class ChapterModeTest : public ChapterTest {
protected:
    // Two rows make up wave 0 and one makes up wave 1, so clearing wave 0 pays and saves, while
    // wave 1 is the last and wins.
    ChapterModeTest() { SetWaves({{.wave = 0, .exp = 30, .towers = 3}, {.wave = 0, .exp = 40}, {.wave = 1}}); }

    /// The names of the events that tell the result, in their order.
    std::shared_ptr<std::string> ListenToResult() {
        // Shared with the handlers, which each hold a copy of the pointer, so the string lives as
        // long as either they or the test need it.
        auto told = std::make_shared<std::string>();
        const auto note = [this, told]<class Args>(std::string word) {
            GameCore::Event().Subscribe<Args>({this, [told, word](const Args&) { *told += word; }});
        };
        // The event type cannot be deduced from the word, so the lambda's call operator has to be
        // named to pass it.
        note.operator()<GameWinEventArgs>("win ");
        note.operator()<ShowRevialEventArgs>("revive ");
        note.operator()<GameLoseEventArgs>("lose ");
        note.operator()<GameEndEventArgs>("end");
        return told;
    }
};

TEST_F(ChapterModeTest, FreshChapter_StartsWithItsOwnWoodItsHudAndItsHero) {
    // Leftovers that a fresh chapter must not take over: wood in the record, and a game that
    // stands still.
    Record().Wood = 5;
    Engine::Time::SetScale(0.0f);
    StartBattle();

    EXPECT_EQ(Mode().Wood->Value(), static_cast<float>(Mode().ChapterData().StartWood));
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_NE(GameCore::UI().GetActiveView("UIChapter_Main"), nullptr);
    EXPECT_TRUE(Mode().HeroReference->Value());
}

TEST_F(ChapterModeTest, WaveEnd_SavesAtOnceAndPaysAMomentLater) {
    StartBattle();
    const auto& rewards = Heard<GameClearWaveEventArgs>();
    const auto& completed = Heard<CompleteWaveEventArgs>();
    Buy();
    Mode().TowerBuyCount->SetValue(1);
    Mode().Wood->SetValue(20.9f);
    Mode().TimeScale->SetValue(2.0f);
    TheFence().Health().SetCurrentHealth(700.5f);
    StartWave();
    ClearWave();

    // The record is complete as soon as the wave ends, before any reward is told. The health of
    // 700.5 is stored as a whole 700, and time runs at normal speed again.
    EXPECT_EQ(Engine::Time::Scale(), 1.0f);
    EXPECT_EQ(Record().CurrentWave, 1);
    EXPECT_EQ(Record().Hp, 700);
    EXPECT_EQ(Record().Wood, 22);
    EXPECT_EQ(Record().BuyCount, 1);
    EXPECT_THAT(Record().Towers, ElementsAre(FieldsAre(0, testing::_, 0, 1)));
    // The two waits bracket the delay: the reward comes between 1.4 and 1.6 seconds after the
    // wave's end.
    Wait(1.4f);
    EXPECT_THAT(rewards, IsEmpty());

    Wait(0.2f);
    ASSERT_THAT(rewards, SizeIs(1));
    EXPECT_EQ(rewards.front().WoodGain, 12 + 14 + 16);
    // The exp is that of the wave's second row, not the 70 that both rows add up to.
    EXPECT_EQ(rewards.front().ExpGain, 40);
    ASSERT_THAT(completed, SizeIs(1));
    EXPECT_EQ(completed.front().WaveId, 0);
}

TEST_F(ChapterModeTest, ReloadedBattle_ResumesFromTheLastWaveEndWithItsAbilities) {
    StartBattle();
    Buy();
    const std::vector<std::string> towers = Towers();
    // As a whole number this health would be 0, a fence already fallen. The resumed battle must
    // start with 1 instead.
    TheFence().Health().SetCurrentHealth(0.3f);
    StartWave();
    ClearWave();
    const int wood = Record().Wood;
    Mode().Level->SetValue(2);
    Mode().Exp->SetValue(15);
    Pick(Haggler, 1);
    Pick(Haggler, 3);
    const float reduction = Mode().TowerCostReduction->Value();
    // An ability id with no data behind it must not keep the record from loading.
    Record().Affixes.push_back({.Id = 999, .Stack = {1}});

    // Wood lands after a purchase that the record does not hold.
    Buy();
    Mode().Wood->SetValue(7.0f);
    Deliver<CollectCurrencyEventArgs>(CurrencyType::Silver, 7.0f);
    StartBattle();
    Wait(0.6f);

    EXPECT_EQ(Mode().CurrentWave->Value(), 1);
    // The wood collected after the wave's end is kept on top of the saved amount, while the tower
    // bought since is gone, as the comparison of the towers below shows.
    EXPECT_EQ(Mode().Wood->Value(), static_cast<float>(wood + 7));
    EXPECT_EQ(Mode().Level->Value(), 2);
    EXPECT_EQ(Mode().Exp->Value(), 15);
    EXPECT_EQ(TheFence().Health().CurrentHealth(), 1.0f);
    EXPECT_EQ(Towers(), towers);
    EXPECT_LT(reduction, 0.0f);
    EXPECT_EQ(Mode().TowerCostReduction->Value(), reduction);
}

TEST_F(ChapterModeTest, WoodAndAMergeInTheFrameOfAWaveEnd_AreRecordedOnce) {
    StartBattle();
    Deliver<MergeTowerSuccessEventArgs>(TowerType::Archer, 1, 0, 0, 0, 1);
    Deliver<MergeTowerSuccessEventArgs>(TowerType::Archer, 1, 0, 0, 1, 1);
    const Engine::Ref<Tower> dragged = (*Mode().TowerStorage)[0];
    const Engine::Ref<Tower> partner = (*Mode().TowerStorage)[1];

    // Both have happened when the wave's end is delivered, and both are announced behind it.
    GameCore::Event().Fire(this, EndSpawnWaveEventArgs::Create(0, false));
    dragged->Merge(*partner);
    Mode().Wood->SetValue(7.0f);
    Deliver<CollectCurrencyEventArgs>(CurrencyType::Silver, 7.0f);

    // Were the late announcement added to a record that already holds the wood, this would be 14.
    // The merged pair must likewise appear as one tower of level 2 on the partner's cell.
    EXPECT_EQ(Record().Wood, 7);
    EXPECT_THAT(Record().Towers, ElementsAre(FieldsAre(2, TowerType::Archer, 1, 1)));
}

TEST_F(ChapterModeTest, WaveEnd_RecordsTheFenceBeforeItRegenerates) {
    StartBattle();
    TheFence().Stat().SetBaseValue(StatKey::HpRegen, 0.1f);
    TheFence().Health().SetCurrentHealth(100.0f);
    StartWave();
    ClearWave();

    // Regeneration at the wave's end lifts the living fence above 100, but the record keeps the
    // health from before it.
    EXPECT_EQ(Record().Hp, 100);
    EXPECT_GT(TheFence().Health().CurrentHealth(), 100.0f);
}

TEST_F(ChapterModeTest, LastWave_WinsWithoutRewardsOrASnapshot) {
    // Waves count from 0, so with two of them the battle starts on the last.
    Record().CurrentWave = 1;
    StartBattle();
    const auto result = ListenToResult();
    const auto& wins = Heard<GameWinEventArgs>();
    const auto& rewards = Heard<GameClearWaveEventArgs>();
    StartWave();
    ClearWave();
    // Longer than the delay before a wave's reward, so one that was wrongly scheduled would have
    // arrived.
    Wait(2.0f);

    EXPECT_EQ(*result, "win end");
    EXPECT_EQ(wins.front().WaveId, 1);
    EXPECT_EQ(Mode().CurrentWave->Value(), 2);
    EXPECT_THAT(rewards, IsEmpty());
}

TEST_F(ChapterModeTest, FallenFence_OffersTheReviveOnlyWhileItIsUnused) {
    for (const std::string_view expected : {"revive end", "lose end"}) {
        StartBattle();
        const auto result = ListenToResult();
        TheFence().Health().Kill();
        Step(5);
        EXPECT_EQ(*result, expected);
        // Marks the revive as used for the second round, which must then lose outright.
        Engine::Preferences::SetInt("FirstRevial", 0);
    }
}

TEST_F(ChapterModeTest, FenceFallingAsTheLastWaveEnds_TellsBothResultsAndOneEnd) {
    Record().CurrentWave = 1;
    StartBattle();
    const auto result = ListenToResult();
    // Kills the fence while the wave's end is being delivered, so victory and defeat fall into the
    // same frame.
    GameCore::Event().Subscribe<EndSpawnWaveEventArgs>([](const auto&) { TheFence().Health().Kill(); });
    StartWave();
    ClearWave();
    Step(5);

    EXPECT_EQ(*result, "win revive end");
}

TEST_F(ChapterModeTest, DefeatAroundAWaveEnd_PaysNothingAndLeavesTheResetRecordAlone) {
    // The fence falls from one frame before the wave's end is fired to one frame after.
    for (int frames = 0; frames < 3; ++frames) {
        StartBattle();
        const auto& rewards = Heard<GameClearWaveEventArgs>();
        // Resetting the record when the revive is offered makes a late save visible: a wave end
        // that still wrote its snapshot would turn CurrentWave from 0 to 1.
        GameCore::Event().Subscribe<ShowRevialEventArgs>([](const auto&) { Record().Reset(); });
        StartWave();
        Wait(0.5f);
        KillEnemies();
        Step(frames);
        TheFence().Health().Kill();
        Wait(2.0f);

        EXPECT_THAT(rewards, IsEmpty()) << frames;
        ASSERT_EQ(Record().CurrentWave, 0) << frames;
    }
}

TEST_F(ChapterModeTest, BossesAndElites_AreAnnouncedAndTheLastBossIsMissed) {
    // Wave 0 mixes "1,5" with two bosses and announces one boss and no elite. In wave 1 "1,5"
    // comes alone and is announced as an elite.
    SetWaves({{.enemy = "1,5"}, {.enemy = "100,1"}, {.enemy = "100,0"}, {.wave = 1, .enemy = "1,5"}});
    StartBattle();
    const auto& bosses = Heard<AppearBossEventArgs>();
    const auto& elites = Heard<AppearEliteEventArgs>();
    const auto& cleared = Heard<ClearBossEventArgs>();
    StartWave();
    ASSERT_THAT(bosses, SizeIs(1));
    EXPECT_EQ(bosses.front().id, "100,1");
    EXPECT_THAT(elites, IsEmpty());

    // A single kill is not enough; the event comes once, when the whole wave is cleared.
    Kill(*Enemies().at(2));
    Step(2);
    EXPECT_THAT(cleared, IsEmpty());
    ClearWave();
    EXPECT_THAT(cleared, SizeIs(1));

    Wait(2.0f);
    StartWave();
    EXPECT_THAT(bosses, SizeIs(1));
    EXPECT_THAT(elites, SizeIs(1));
}

TEST_F(ChapterModeTest, Purchases_FillTheOpenLanesThenTheQueueThenNothing) {
    StartBattle();
    for (int bought = 0; bought < 15; ++bought) {
        Buy();
    }

    // The fifteenth purchase finds no free place and adds no tower.
    ASSERT_THAT(Towers(), SizeIs(14));
    EXPECT_THAT(Towers()[1], HasSubstr("at 0,2"));
    EXPECT_THAT(Towers()[8], HasSubstr("at 0,5"));
}

TEST_F(ChapterModeTest, Merge_BuildsTheResultOnTheTargetCellWithItsEffect) {
    StartBattle();
    std::vector<Engine::Vec2> effects;
    Mode().VfxEvent->OnSpawnEffect.Add(
        {this, [&](std::string_view, Engine::Vec2 at, float) { effects.push_back(at); }});
    Deliver<MergeTowerSuccessEventArgs>(TowerType::Archer, 2, 0, 1, 3, 2);
    // No tower may come of the cell 9,9, and no effect either.
    Deliver<MergeTowerSuccessEventArgs>(TowerType::Archer, 2, 0, 1, 9, 9);

    EXPECT_THAT(Towers(), ElementsAre("12 at 3,2"));
    EXPECT_THAT(effects, ElementsAre((*Mode().TowerStorage)[0]->Position()));
}

TEST_F(ChapterModeTest, Pick_IsToastedWithTheValueOfItsStack) {
    StartBattle();
    Pick(Haggler, 3);

    const AffixData& row = *Mode().ChapterAffixData().GetAffixData(Haggler);
    const auto& toast = dynamic_cast<InertView&>(*GameCore::UI().GetActiveView("UIToast_Ability"));
    EXPECT_EQ(toast.shownWith.Text(0), Engine::Translate(row.Name));
    // The toast shows the value that belongs to the stack picked, here 3, rather than a fixed
    // text.
    EXPECT_THAT(toast.shownWith.Text(1), HasSubstr("24%</color>"));
}

TEST_F(ChapterModeTest, WatchedBonus_MakesUpForAnOfferPassedOverInTheCountingGroups) {
    StartBattle();
    // The count drops by one in groups 1 and 3, and stops at 0. Group 2 does not count, and
    // neither does the golden chest's placement, even in group 1.
    const struct {
        int group;
        std::string_view placement;
        int before;
        int after;
    } cases[] = {{1, AdPlacement::GetAid, 2, 1},
                 {3, AdPlacement::Revival, 1, 0},
                 {3, AdPlacement::Revival, 0, 0},
                 {2, AdPlacement::GetAid, 2, 2},
                 {1, AdPlacement::OpenGoldenChest, 2, 2}};
    for (const auto& [group, placement, before, after] : cases) {
        Player().RemoteConfig.GetConfig(RemoteConfigKey::Interstitial)->Value = group;
        Player().CountNoClaimAbilityAndBonus = before;
        Deliver<WatchAdSuccessEventArgs>(AdType::Rewarded, std::string(placement));
        EXPECT_EQ(Player().CountNoClaimAbilityAndBonus, after) << group << placement;
    }
}

} // namespace
