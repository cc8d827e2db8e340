/*
 * Runs a fence of two lane segments through a battle's events: it starts from saved health, gains
 * abilities from collected affixes, mends when a wave ends and shakes where an enemy strikes.
 * StartFence must come first, since it writes the save and the stats before the step in which the
 * fence reads them. Events sent with FireNow act within the call, while the blows are queued and
 * need steps before anything can be seen.
 */
#include "data/tables/ChapterAffixTable.h"
#include "engine/animation/Skeleton.h"
#include "framework/events/BattleFlowEvents.h"
#include "framework/events/BattleNoticeEvents.h"
#include "framework/events/CombatEvents.h"
#include "player/save/GameData.h"
#include "support/BattleTest.h"

namespace {

class FenceTest : public BattleTest {
protected:
    /// Of 500 health, with a segment on each of the lanes 1 and 2.
    Actor& StartFence(int savedHp) {
        // The whole list is replaced, so a test that starts several fences gives each one only its
        // own saved health.
        GameData::S()->ChapterBag.Chapters = {{.Hp = savedHp}};
        Actor& fence = Make(R"({
            "Fence": {"activeAllies": "ActiveAllies", "tagger": ["Actor", "Fence"]}, "CharacterStat": {}, "Health": {},
            "children": {
                "Lane1": {"FenceNode": {"y": 1}, "SpineGraphic": {}, "SkeletonAnimation": {"rig": "Test/Actor"},
                          "FenceFlashColor": {"owner": "/", "spineGraphic": ".", "skeletonAnim": ".", "node": "."}},
                "Lane2": {"FenceNode": {"y": 2}, "SpineGraphic": {}, "SkeletonAnimation": {"rig": "Test/Actor"},
                          "FenceFlashColor": {"owner": "/", "spineGraphic": ".", "skeletonAnim": ".", "node": "."}}}})")
                           .RequireComponent<Actor>();
        // Set before the step below, because the fence starts in it and limits the saved health by
        // these stats.
        SetStat(fence, StatKey::Hp, 500);
        SetStat(fence, StatKey::MaxHp, 500);
        SetStat(fence, StatKey::HpRegen, 0);
        Step();
        return fence;
    }

    void Collect(std::vector<std::string> tags, std::vector<std::string> params, int stackNumber = 1) {
        const AffixData affix{.Id = 7, .Tags = std::move(tags), .Params = std::move(params)};
        // The event carries a pointer to the local affix, so it has to be handled before this
        // method returns; a queued event would outlive it.
        GameCore::Event().FireNow(this, CollectAffixSuccessEventArgs::Create(&affix, stackNumber));
    }

    void EndWave() { GameCore::Event().FireNow<EndSpawnWaveEventArgs>(this); }
};

TEST_F(FenceTest, Start_ResumesWithTheSavedHealthUpToTheMaximum) {
    // A saved 0 counts as nothing saved and gives full health, 120 is taken as it is, and 900 is
    // cut to the maximum of 500.
    for (const auto [saved, health] : {std::pair(0, 500), {120, 120}, {900, 500}}) {
        Actor& fence = StartFence(saved);
        EXPECT_EQ(fence.Health().CurrentHealth(), health);
        EXPECT_TRUE(Allies().Contains(fence));
        EXPECT_FALSE(fence.IsDead());

        fence.Health().Damage(500, DamageType::PHYSICAL);
        EXPECT_TRUE(fence.IsDead());
    }
}

TEST_F(FenceTest, Abilities_RaiseItsHealthAndMendItAfterEachWave) {
    IHealth& health = StartFence(100).Health();
    // With a regeneration of 0 the end of a wave mends nothing.
    EndWave();
    EXPECT_EQ(health.CurrentHealth(), 100);

    // One stack gives the lower value, 0.1, which is a share of the maximum: 100 + 0.1 * 500 =
    // 150.
    Collect({"Fence"}, {"Stat", "HpRegen", "Flat", "0.1", "0.3"});
    EndWave();
    EXPECT_EQ(health.CurrentHealth(), 150);

    // Three stacks reach the upper value, 0.4, so the maximum becomes 500 * 1.4 = 700. The current
    // health rises by the same 200, from 150 to 350, and does not keep its share.
    Collect({"Actor", "Fence"}, {"Stat", "MaxHp", "PercentAdd", "0.1", "0.4"}, 3);
    EXPECT_EQ(health.MaxHealth(), 700);
    EXPECT_EQ(health.CurrentHealth(), 350);
}

TEST_F(FenceTest, AbilityForOthersOrWithBadParameters_ChangesNothing) {
    IHealth& health = StartFence(0).Health();

    // An affix without tags reaches no fence, and neither does one with a tag that the fence
    // lacks, even if another tag fits.
    Collect({}, {"Stat", "MaxHp", "Flat", "10", "30"});
    Collect({"Fence", "Archer"}, {"Stat", "MaxHp", "Flat", "10", "30"});
    // The first of these lacks its two values and the second has one that is no number. Each is
    // reported and skipped whole, and the 7 in the message is the affix's id.
    Collect({"Fence"}, {"Stat", "MaxHp", "Flat"});
    ExpectError("skipped");
    Collect({"Fence"}, {"Stat", "MaxHp", "Flat", "ten", "30"});
    ExpectError("min value 7: ten");

    EXPECT_EQ(health.MaxHealth(), 500);
}

TEST_F(FenceTest, EnemysBlow_ShakesOnlyTheSegmentOfItsLane) {
    Actor& fence = StartFence(0);
    const auto& struck = fence.GetObject().Find("Lane2")->RequireComponent<Engine::SkeletonAnimation>();
    const auto& spared = fence.GetObject().Find("Lane1")->RequireComponent<Engine::SkeletonAnimation>();
    const auto soldier = Define(R"({"extends": "Test/Unit"})");
    Actor& enemy = SpawnUnit(soldier, {.side = ActorType::Enemy, .lane = 2});
    Actor& ally = SpawnUnit(soldier, {.lane = 2});
    const auto hit = [&](Actor* attacker, Actor& defender, bool success) {
        // The event is queued, so the steps both deliver it and give a reaction time to show.
        GameCore::Event().Fire(this, DamageAfterHitEventArgs::Create(attacker, defender, nullptr, HitResult{success}));
        Step(3);
    };

    // Each of these misses one condition: the attacker is no enemy, the blow failed, the defender
    // is not the fence, or there is no attacker. A segment that never reacted has no current
    // animation at all.
    hit(&ally, fence, true);
    hit(&enemy, fence, false);
    hit(&enemy, ally, true);
    hit(nullptr, fence, true);
    EXPECT_EQ(struck.State().Current(), nullptr);

    // The enemy stands on lane 2, so only that segment plays "hit"; after 0.6 s it has gone over
    // to "idle" by itself.
    hit(&enemy, fence, true);
    EXPECT_GT(struck.FlashAmount(), 0);
    EXPECT_EQ(struck.State().Current()->Name(), "hit");
    EXPECT_EQ(spared.State().Current(), nullptr);
    Wait(0.6f);
    EXPECT_EQ(struck.State().Current()->Name(), "idle");
}

} // namespace
