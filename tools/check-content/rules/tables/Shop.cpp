/*
 * Checks what the shop sells: chests with their drop tables, packs of gems and gold, and timed
 * offers. A chest row leads by its type to the name of a drop table, whose rows CheckDrop judges
 * in two steps: first the chances and amounts that all drops have, then what only a card or only a
 * currency needs. CheckShop names the tables itself, so a new drop table must be added to its
 * list.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "data/tables/ShopTables.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace CheckContent {
namespace {

constexpr double SecondsOfADay = 24 * 60 * 60;

void CheckCountdown(const Row& row, std::string_view column) {
    ExpectPositive<double>(row, column);
    // A countdown of 90000 seconds, which is 25 hours, would read as one hour.
    Expect(row.Get<double>(column) < SecondsOfADay, row, column, "must be under 24 hours: countdowns drop whole days");
}

std::string DropTableOf(ChestType type) {
    // The type's number is part of the table name: the chest type of value 1 uses "Chest1", and
    // "Chest1S" for its specials.
    return fmt::format("Chest{}", static_cast<int>(type));
}

void CheckChest(const Row& chest) {
    const ChestType type = Phrase(chest, "Type").As<ChestType>();
    ExpectPositive<int>(chest, "Cost");
    CheckCountdown(chest, "TimeFree");
    // The value -1 stands for a chest without specials and needs no further table. Any other value
    // must be positive, so 0 fails, and the table with the S must exist.
    if (chest.Get<int>("MaxSpecial") != -1) {
        ExpectPositive<int>(chest, "MaxSpecial");
        const std::string special = DropTableOf(type) + 'S';
        Expect(Engine::TableRepository::Get().Find(special), chest, "MaxSpecial", "there is no table {}", special);
    }
}

void CheckAmounts(const Row& drop) {
    const Floats& weights = drop.Get<Floats>("RateRarity");
    for (const float weight : weights) {
        ExpectChance(drop, "RateRarity", weight);
    }
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // The tolerance is there because fractions such as 0.1 are not exact as floats. Weights of
    // 0.7, 0.2 and 0.05 still fail, with a sum of 0.95.
    Expect(std::abs(sum - 1.0f) < 0.001f, drop, "RateRarity", "must sum to 1");

    const std::vector<Phrase> ranges = Phrase::ListIn(drop, "AboutAmount");
    // The lists are parallel: a range belongs to the weight at the same place.
    Expect(ranges.size() == weights.size(), drop, "AboutAmount", "must be as long as RateRarity");
    for (const Phrase& range : ranges) {
        const std::vector<Phrase> bounds = range.SplitLike("min-max", '-');
        // An amount starts at 1, so that a drop never gives nothing: "1-3" passes, "0-3" and "3-1"
        // do not.
        bounds[1].AsInt(bounds[0].AsInt(1));
    }
}

void CheckCardDrop(const Row& drop) {
    const Floats& weights = drop.Get<Floats>("RateRarity");
    const Floats& newChances = drop.Get<Floats>("RateNew");
    Expect(newChances.size() == weights.size(), drop, "RateNew", "must be as long as RateRarity");
    for (std::size_t rarity = 0; rarity < weights.size(); ++rarity) {
        ExpectChance(drop, "RateNew", newChances[rarity]);
        // The place in the list is the rarity's number, so reordering the members of Rarity
        // changes what the weights mean.
        const auto isOfRarity = [&](const Row* card) { return RarityOf(*card) == static_cast<Rarity>(rarity); };
        // A rarity with weight 0 is never drawn and may be without cards; with a higher weight
        // there would be nothing to give.
        Expect(weights[rarity] == 0.0f || std::ranges::any_of(Cards(), isOfRarity), drop, "RateRarity",
               "no card has rarity {}", rarity);
    }
}

void CheckDrop(const Row& drop) {
    ExpectChance(drop, "RateItem", drop.Get<float>("RateItem"));
    CheckAmounts(drop);
    const Phrase type(drop, "Type");
    // Stamina is refused here, so that the else branch below is left with currency.
    type.Expect(type.As<LootType>() != LootType::Stamina, "Currency or UnitCard");
    if (type.As<LootType>() == LootType::UnitCard) {
        CheckCardDrop(drop);
    } else {
        const Phrase currency(drop, "ID");
        currency.Expect(currency.Text() == "Gold" || currency.Text() == "Gem", "Gold or Gem");
    }
}

void CheckNeverEmpty(std::string_view table) {
    const auto isCertain = [](Row& drop) { return drop.Get<float>("RateItem") >= 1.0f; };
    // A single row with a RateItem of 1 is enough, whatever the chances of the others.
    ExpectSomeRow(TableNamed(table).FindFirst(isCertain), table, "RateItem", "one drop must be certain");
}

void CheckBothChestsExist() {
    ExpectSomeRow(TableNamed("Chest").RowCount() == 2, "Chest", "Type", "expected Silver and Golden");
}

void CheckPack(const Row& pack, std::string_view currency) {
    // The Id must be the row's position and also picks the picture: the first Gem pack needs
    // "Textures/Gem/Gem_0".
    const std::string picture = fmt::format("Textures/{0}/{0}_{1}", currency, ExpectPosition(pack, "Id"));
    Expect(Engine::Sprite::Find(picture) != nullptr, pack, "Id", "its card lacks the picture art/{}.svg", picture);
    ExpectPositive<int>(pack, "Quantity");
    // The number is turned into a PackageTag unchecked; it is the lookup of a name that shows
    // whether such a member exists.
    Expect(Engine::EnumName(PackageTag{pack.Get<int>("Tag")}).has_value(), pack, "Tag", "expected a PackageTag");
}

void CheckOffer(const Row& offer) {
    ExpectTerm(offer, "Id", fmt::format("OfferName/{}", ExpectPosition(offer, "Id")));
    // With 10 chapters the column may hold -1 to 9.
    ExpectBetween(offer, "Chapter", -1, ChapterCount() - 1);
    ExpectPositive<int>(offer, "Limit");
    CheckCountdown(offer, "Time");
}

} // namespace

void CheckShop(Report& report) {
    CheckRows(report, "Chest", CheckChest);
    CheckAcrossRows(report, CheckBothChestsExist);
    for (const char* table : {"Chest0", "Chest1", "Chest1S"}) {
        CheckRows(report, table, CheckDrop);
        // The lambda refers to the loop variable, so CheckAcrossRows must run it before it
        // returns.
        CheckAcrossRows(report, [&] { CheckNeverEmpty(table); });
    }
    for (const char* table : {"Gem", "Gold"}) {
        CheckRows(report, table, [&](const Row& pack) { CheckPack(pack, table); });
    }
    CheckRows(report, "Gold", [](const Row& pack) { ExpectPositive<int>(pack, "Price"); });
    CheckRows(report, "Offer", CheckOffer);
}

} // namespace CheckContent
