/*
 * Checks the tables that pay the player. Six tables share one rule for their LootParams column,
 * while RewardEndGame has its own rule for what a battle gives. A loot cell goes from
 * CheckLootColumn to CheckLoot, which picks the form by the first field and leads on to the
 * currency or card rule. CheckRewards passes rules on single rows to CheckRows, and rules on row
 * counts to CheckAcrossRows.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "data/settings/ConfigKey.h"
#include "framework/types/CurrencyType.h"
#include "framework/types/LootType.h"

#include <algorithm>

namespace CheckContent {
namespace {

/// A battle pays its cards however early it is lost, so more would make losing worth the while.
constexpr int MostCardsForABattle = 5;

void CheckCurrency(const Phrase& currency) {
    currency.Expect(currency.As<CurrencyType>() != CurrencyType::Silver, "a currency that lasts beyond a battle");
}

void CheckCardLoot(const Phrase& loot) {
    // The rarity is an optional fourth field, so the fields are counted before the form is chosen:
    // "UnitCard;20;5" is read by the short form.
    const bool namesRarity = loot.Split(';').size() > 3;
    const std::vector<Phrase> parts =
        loot.SplitLike(namesRarity ? "UnitCard;id;amount;rarity" : "UnitCard;id;amount", ';');
    const Row* card = FindUnit("Ally", parts[1].Text());
    // Finding a row is not enough, as the Ally table also holds the merged levels: "20" is type 2
    // at level 0 and so a card, while "21" is the same type one level up.
    parts[1].Expect(card && card->Get<int>("Id") == 0, "the id of a card");
    parts[2].AsInt(1);
    // A loot without a rarity counts as Normal, so a card of another rarity must use the long
    // form.
    loot.Expect((namesRarity ? parts[3].As<Rarity>() : Rarity::Normal) == RarityOf(*card), "the card's own rarity");
}

void CheckLoot(const Phrase& loot) {
    const LootType type = loot.Split(';').front().As<LootType>();
    if (type == LootType::Currency) {
        const std::vector<Phrase> parts = loot.SplitLike("Currency;name;amount", ';');
        CheckCurrency(parts[1]);
        parts[2].AsInt(1);
    } else if (type == LootType::UnitCard) {
        CheckCardLoot(loot);
    } else {
        // Whatever is neither currency nor card is held to the Stamina form.
        loot.SplitLike("Stamina;amount", ';')[1].AsInt(1);
    }
}

void CheckLootColumn(const Row& row) {
    const std::vector<Phrase> loots = Phrase::ListIn(row, "LootParams");
    // An empty list would pass the loop below without a word.
    Expect(!loots.empty(), row, "LootParams", "gives nothing");
    std::ranges::for_each(loots, CheckLoot);
}

/// A row 0 would pay at every start of the game.
void CheckOfflineHours(const Row& reward) {
    Expect(reward.Get<int>("Id") == reward.Position() + 1, reward, "Id", "the hours count from 1, without a gap");
}

void CheckOfflineCapacity() {
    const int capacity = Setting(ConfigKey::OfflineRewardCapacity).AsInt(1);
    // Together with CheckOfflineHours this fixes the ids: a capacity of 12 needs 12 rows, numbered
    // 1 to 12.
    ExpectSomeRow(TableNamed("OfflineReward").RowCount() == capacity, "OfflineReward", "Id",
                  fmt::format("expected a row for each of the capacity's {} hours", capacity));
}

void CheckBattleReward(const Row& reward) {
    ExpectPosition(reward, "ChapterID");
    for (const Phrase& rule : Phrase::ListIn(reward, "Currency")) {
        const std::vector<Phrase> fields = rule.SplitLike("step,currency,min,max", ',');
        fields[0].AsInt(1);
        CheckCurrency(fields[1]);
        // The minimum is read first and becomes the lower bound of the maximum, so 10 to 10 passes
        // and 10 to 5 does not.
        fields[3].AsInt(fields[2].AsInt(0));
    }
    const std::vector<Phrase> cardRules = Phrase::ListIn(reward, "UnitCard");
    Expect(cardRules.size() <= Engine::EnumMembers<Rarity>.size(), reward, "UnitCard",
           "has more rules than there are rarities");
    for (const Phrase& rule : cardRules) {
        const std::vector<Phrase> fields = rule.SplitLike("count,chance", ',');
        fields[0].AsInt(0, MostCardsForABattle);
        // A whole percentage, unlike the fractions in the chest tables.
        fields[1].AsInt(0, 100);
    }
}

void CheckEveryChapterPays() {
    // CheckBattleReward ties ChapterID to the row's position, so an equal count means that no
    // chapter is left out.
    ExpectSomeRow(TableNamed("RewardEndGame").RowCount() == ChapterCount(), "RewardEndGame", "ChapterID",
                  "expected a row for each chapter");
}

} // namespace

void CheckRewards(Report& report) {
    for (const char* table : {"Achievement", "DailyQuest", "PlayerQuest", "DailyReward", "OfflineReward", "Offer"}) {
        CheckRows(report, table, CheckLootColumn);
    }
    CheckRows(report, "DailyReward", [](const Row& day) { ExpectPosition(day, "Id"); });
    CheckRows(report, "OfflineReward", CheckOfflineHours);
    CheckAcrossRows(report, CheckOfflineCapacity);
    CheckRows(report, "RewardEndGame", CheckBattleReward);
    CheckAcrossRows(report, CheckEveryChapterPays);
}

} // namespace CheckContent
