/*
 * Checks the ability cards against the battle itself. ExpectKept runs one measure in two fresh
 * battles, the second with the card picked, and compares the change with the figure in the card's
 * own data. Measures are functions, not numbers, because their units and towers must be made after
 * MeasureWith has opened the battle they belong to. A card whose figure is rebalanced therefore
 * needs no change here.
 */
#include "battle/shipped/FightTest.h"
#include "battle/units/factory/ActorFactory.h"

#include <algorithm>

namespace {

constexpr int Swordsman = 0;
constexpr int Archer = 1;
constexpr int Mage = 3;
constexpr int Goblin = 0;
constexpr int Orc = 2;
constexpr int OgreKing = 100;

/// Each card is held to what the player sees on the field, in a battle without it and in one with it.
class ShippedAbilitiesTest : public FightTest {
protected:
    using Measure = std::function<float()>;

    /// The measure must change by the card's figure: as a share of what it was, or with `isFlat` as an amount.
    struct Promise {
        std::string_view card;
        Measure measure;
        float tolerance = 0.02f;
        bool isFlat = false;
    };

    float MeasureWith(const AffixData* card, const Measure& measure) {
        // Without a cleared record StartChapter would resume the earlier battle instead of
        // beginning a new one.
        Record() = {};
        StartChapter(0);
        DismissHero();
        if (card) {
            Pick(card->Id);
        }
        return measure();
    }

    void ExpectKept(const Promise& promise) {
        const AffixData& card = CardNamed(promise.card);
        const float without = MeasureWith(nullptr, promise.measure);
        const float with = MeasureWith(&card, promise.measure);
        // A measure that goes from 20 to 25 has changed by a share of 25 / 20 - 1 = 0.25. A flat
        // one that goes from 0.5 to 0.6 has changed by 0.1. The share needs a measure that is not
        // zero without the card. The card's figure is its fourth parameter, and both at and stof
        // throw if it is absent or not a number.
        EXPECT_NEAR(promise.isFlat ? with - without : with / without - 1.0f, std::stof(card.Params.at(3)),
                    promise.tolerance)
            << promise.card << " turns " << without << " into " << with;
    }

    static const AffixData& CardNamed(std::string_view name) {
        const ChapterAffixTable& cards = Database::S()->ChapterAffix();
        for (int id = 0; id < cards.Count(); ++id) {
            // The whole name must match, so a misspelt card fails the test rather than passing
            // unmeasured.
            if (cards.GetAffixData(id)->Name == fmt::format("AffixName/{}", name)) {
                return *cards.GetAffixData(id);
            }
        }
        Engine::Fail("there is no ability {}", name);
    }

    /// An enemy that stays where it is and outlives the test.
    static Actor& SendDummy() {
        Actor& dummy = SendEnemy(Orc, 0, 3.0f);
        // With this much health the dummy survives the blows, and each wound can be read as the
        // damage dealt.
        dummy.Stat().SetBaseValue(StatKey::Hp, 10'000.0f);
        dummy.Brain().SetLock(true);
        dummy.Movement().SetLockMovement(true);
        return dummy;
    }

    /// The seconds from one rise of the figure to the next.
    float Interval(const Measure& figure, int samples = 1) {
        int frames = 0;
        // Rise 0 only finds a starting point and is not counted, since the time before it depends
        // on when the measuring began.
        for (int rise = 0; rise <= samples; ++rise) {
            RunUntil([&, before = figure()] {
                frames += rise > 0 ? 1 : 0;
                return figure() > before;
            });
        }
        // RunUntil asks once before its first step, so each counted rise has one call more than it
        // has frames. Two intervals of 30 frames give 62 calls, and (62 - 2) / 2 = 30 frames.
        return static_cast<float>(frames - samples) * FrameTime / static_cast<float>(samples);
    }

    Measure Blow(int type) {
        return [=, this] {
            const Actor& dummy = SendDummy();
            SendAlly(type, 2, 1.0f);
            // Stopping at the first wound leaves the damage of a single blow to be read.
            RunUntil([&] { return Wounds(dummy) > 0.0f; });
            return Wounds(dummy);
        };
    }

    Measure ShotsASecond(int type) {
        return [=, this] {
            const Actor& dummy = SendDummy();
            SendAlly(type, 0, 1.0f);
            // The card promises more shots, not a shorter pause, so the interval is turned into a
            // rate: 0.5 seconds between wounds are 2 shots a second.
            return 1.0f / Interval([&] { return Wounds(dummy); }, 2);
        };
    }

    float WayInASecond(const Actor& unit) {
        // A base speed of 1 gives slow and fast units the same starting point, so the difference
        // comes from the card's modifier. The distance is taken without its sign because the two
        // sides walk in opposite directions.
        unit.Stat().SetBaseValue(StatKey::MovementSpeed, 1.0f);
        const float from = unit.Position().x;
        Wait(1.0f);
        return std::fabs(unit.Position().x - from);
    }

    static Tower& Build(int type) {
        GridNodeBase& cell = *Mode().Grid2D().GetNode(0, Lane);
        Tower& tower = Mode().ActorFactory().CreateTowerById(cell, type, 0);
        // The cell has to be told of its tower as well, as the factory call alone is not relied on
        // for it.
        cell.SetTower(&tower.GetObject());
        return tower;
    }

    static float AllyCount() { return static_cast<float>(Shared<SOStorageActiveAllies>("ActiveAllies").Count()); }

    Measure MusterTime(int type) {
        return [=, this] {
            // A tower sends no soldiers while its lane has no enemy, so the dummy gives it a
            // reason to.
            SendDummy();
            Build(type);
            Step();
            Deliver<StartSpawnWaveEventArgs>(0, false);
            // The first soldier starts the clock and the second stops it, so this is the time of
            // one full muster.
            return Interval(AllyCount);
        };
    }

    static Measure SoldiersAtOnce(int type) {
        return [=] {
            // A second soldier comes by chance, so many musters are averaged. A chance of 0.25
            // gives about 1.25 soldiers each. Over 400 musters the standard error is at most
            // 0.025, half the tolerance these cards are given.
            constexpr int Musters = 400;
            Tower& tower = Build(type);
            const float before = AllyCount();
            for (int muster = 0; muster < Musters; ++muster) {
                tower.SpawnUnit();
            }
            return (AllyCount() - before) / Musters;
        };
    }
};

TEST_F(ShippedAbilitiesTest, SoldiersCards_DoWhatTheySay) {
    ExpectKept({"SharpTips", Blow(Archer)});
    ExpectKept({"SharpTips", Blow(Mage)});
    ExpectKept({"Broadheads", Blow(Archer)});
    // A shot waits for a step of the brain.
    ExpectKept({"QuickHands", ShotsASecond(Archer), 0.08f});
    ExpectKept({"QuickHands", ShotsASecond(Mage), 0.08f});
    ExpectKept({"HeartyStew", [] { return SendAlly(Archer, 0, 0.0f).Health().CurrentHealth(); }});
    ExpectKept({"IronMail", [] { return SendAlly(Swordsman, 0, 0.0f).Health().CurrentHealth(); }});
    ExpectKept({"MarchingSong", [this] { return WayInASecond(SendAlly(Swordsman, 0, 0.0f)); }});
}

TEST_F(ShippedAbilitiesTest, TowersCards_DoWhatTheySay) {
    ExpectKept({"MusterHorn", MusterTime(Swordsman)});
    ExpectKept({"SwordDrill", MusterTime(Swordsman)});
    ExpectKept({"TargetPractice", MusterTime(Archer)});
    ExpectKept({"TwinRecruits", SoldiersAtOnce(Archer), 0.05f});
    ExpectKept({"BrothersInArms", SoldiersAtOnce(Swordsman), 0.05f});
    // The added 1 keeps the divisor away from zero. If the reduction is 0 without the card and 0.1
    // with it, the share is 1.1 / 1 - 1 = 0.1.
    ExpectKept({"Haggler", [] { return 1.0f + Mode().TowerCostReduction->Value(); }});
}

TEST_F(ShippedAbilitiesTest, FencesCards_DoWhatTheySay) {
    const Measure shareAfterAWave = [this] {
        // The fence is set to the same low health in both battles, so that there is room to mend
        // and the starting share can be subtracted.
        TheFence().Health().SetCurrentHealth(100.0f);
        Deliver<EndSpawnWaveEventArgs>(0, false);
        return TheFence().Health().HealthPercentage();
    };
    const Measure shareReturned = [this] {
        const Actor& orc = SendEnemy(Orc, 0, 1.2f);
        // The fence's wound must be above zero before it can serve as the divisor below.
        RunUntil([] { return Wounds(TheFence()) > 0.0f; });
        return Wounds(orc) / Wounds(TheFence());
    };
    ExpectKept({"ThickLogs", [] { return TheFence().Health().CurrentHealth(); }});
    ExpectKept({.card = "Carpenters", .measure = shareAfterAWave, .isFlat = true});
    // Without the card nothing is returned and the measure is 0, which could not be the base of a
    // share.
    ExpectKept({.card = "Thorns", .measure = shareReturned, .isFlat = true});
}

TEST_F(ShippedAbilitiesTest, EnemiesCards_DoWhatTheySay) {
    ExpectKept({"StickyMud", [this] { return WayInASecond(SendEnemy(Goblin, 0, 5.0f)); }});
    ExpectKept({"SourRations", [] { return SendEnemy(Goblin, 0, 5.0f).Health().CurrentHealth(); }});
    ExpectKept({"GiantSlayer", [] { return SendEnemy(OgreKing, 0, 5.0f).Health().CurrentHealth(); }});
}

} // namespace
