/*
 * Checks that the balance still fits two scripted moments: the first tower purchases, and the
 * arrival of the hero in a fixed wave. The first works out what a number of towers costs and
 * compares it with the wood at the start; the second works out how long the wave's turns go on
 * spawning. Both draw on several tables or settings, so they run across rows.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "data/settings/ConfigKey.h"
#include "framework/core/Constant.h"

#include <algorithm>
#include <cmath>

namespace CheckContent {
namespace {

/// Two to merge, and one more at the least.
constexpr int FewestTutorialTowers = 3;

constexpr int HeroChapter = 1;
constexpr int HeroWave = 3;

/// The hero is announced 13 seconds into the wave, and takes a few more to arrive.
constexpr float HeroReadySeconds = 18.0f;

/// The mean cost of a new player's deck.
float FirstPrice() {
    // The keys are type and level: "00" is type 0 at level 0, "10" is type 1 at level 0.
    const Row* swordsman = FindUnit("Tower", "00");
    const Row* archer = FindUnit("Tower", "10");
    ExpectSomeRow(swordsman && archer, "Tower", "Type", "the first deck needs types 0 and 1");
    const int sum = ExpectBetween(*swordsman, "WoodCost", 1) + ExpectBetween(*archer, "WoodCost", 1);
    // Costs of 10 and 30 give a price of 20, while 10 and 15 would give 12.5, which a rounded
    // price cannot match.
    Expect(sum % 2 == 0, *archer, "WoodCost", "the first deck's mean cost must be whole");
    return static_cast<float>(sum) / 2.0f;
}

/// The tutorial counts the towers to buy from exact prices, while the buy button charges rounded ones.
void CheckFirstPurchases() {
    const float firstPrice = FirstPrice();
    const Phrase growth = Setting(ConfigKey::SilverGainPerBuy);
    // The price rises by this much with each purchase: 20 with a growth of 0.25 gives 20, 25, 30.
    // If both numbers are whole, so are all later prices.
    const float step = firstPrice * growth.AsFloat();
    growth.Expect(step == std::round(step), "a share of the first price that is a whole number");

    // The cost of that many towers together, not of the last one: for three at 20 with a step of 5
    // it is 60 + 5 * 3 * 2 / 2 = 75, the same as 20 + 25 + 30.
    const auto priceOf = [&](int towers) {
        const auto count = static_cast<float>(towers);
        return count * firstPrice + step * count * (count - 1.0f) / 2.0f;
    };
    // Multiplying comes before dividing, since these are integers: a share of open lanes taken
    // first would round down to 0. The queue adds its places to those on the field.
    const int cells =
        CountLanesOpenAtStart(LanesOf(0)) * Constant::MAX_AVAILABLE_TOWER / LaneCount + Constant::MAX_QUEUE_TOWER;
    const Row& chapter = TableNamed("Chapter").RowAt(0);
    const auto wood = static_cast<float>(chapter.Get<int>("StartWood"));
    Expect(wood >= priceOf(FewestTutorialTowers), chapter, "StartWood", "the tutorial needs {} towers",
           FewestTutorialTowers);
    // One tower more than fits must be out of reach, or wood would be left over. With 4 places, a
    // price of 20 and a step of 5, five towers cost 150, so 149 passes and 150 does not.
    Expect(wood < priceOf(cells + 1), chapter, "StartWood", "the tutorial spends it all, and only {} towers fit",
           cells);
}

/// Whichever alternative is drawn.
bool SpawnsUntil(const Row& turn, float seconds) {
    const auto& amounts = turn.Get<std::vector<int>>("Amount");
    const Floats& intervals = turn.Get<Floats>("SpawnInterval");
    const Floats& delays = turn.Get<Floats>("NextDelay");
    for (std::size_t i = 0; i < std::min({amounts.size(), intervals.size(), delays.size()}); ++i) {
        // Only the gaps between spawns count, one fewer than the amount: a delay of 2 with 5
        // spawns 4 seconds apart gives 18 and lasts, with 4 spawns it gives 14 and does not.
        if (delays[i] + intervals[i] * (static_cast<float>(amounts[i]) - 1.0f) < seconds) {
            return false;
        }
    }
    return true;
}

void CheckHeroWave() {
    ExpectSomeRow(LastWaveOf(HeroChapter) >= HeroWave, WaveTableOf(HeroChapter), "WaveId",
                  fmt::format("the hero arrives in wave {}", HeroWave));
    const std::vector<Row*> turns = RowsOf("ChapterX", [](Row& turn) {
        return turn.Get<int>("ChapterId") == HeroChapter && turn.Get<int>("WaveId") == HeroWave;
    });
    // One turn that lasts is enough for the wave, but within it each alternative has to last.
    const bool lasts = std::ranges::any_of(turns, [](const Row* turn) { return SpawnsUntil(*turn, HeroReadySeconds); });
    ExpectSomeRow(lasts, "ChapterX", "NextDelay",
                  fmt::format("wave {} of chapter {} must still spawn after {} seconds, when the hero is ready",
                              HeroWave, HeroChapter, HeroReadySeconds));
}

} // namespace

void CheckTutorials(Report& report) {
    CheckAcrossRows(report, CheckFirstPurchases);
    CheckAcrossRows(report, CheckHeroWave);
}

} // namespace CheckContent
