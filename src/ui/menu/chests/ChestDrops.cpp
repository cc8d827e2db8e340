/*
 * Rolls what a chest drops, one row of a loot table at a time. An opening starts with
 * `CountOpening`, which advances the counter in the save and names the table; `Roll` then decides
 * about a single row. Once the row's own chance is met, a band is picked from RateRarity, and its
 * index selects the entry in the row's other lists. Apart from that counter nothing is changed
 * here: granting is left to the caller.
 */
#include "ui/menu/chests/ChestDrops.h"

#include "data/tables/ShopTables.h"
#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/core/Random.h"
#include "engine/tables/Row.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "framework/text/EnumExtensions.h"
#include "framework/text/StringExtension.h"
#include "player/save/GameData.h"

#include <fmt/ranges.h>

namespace ChestDrops {
namespace {

using Engine::Random;
using Engine::Row;
using Engine::ToText;

/// Picks a band by its chance. What the rates leave of 1 goes to the first.
std::size_t RandomRarity(const std::vector<float>& rates) {
    // Compares the value with a running sum: for rates 0.7, 0.2 and 0.1, a value of 0.75 lies
    // beyond 0.7 but within 0.9, which gives band 1.
    const float value = Random::Get().Value();
    float sum = 0.0f;
    for (std::size_t band = 0; band < rates.size(); ++band) {
        sum += rates[band];
        if (sum >= value) {
            return band;
        }
    }
    Engine::Log::Info("{} is beyond the rates {}", value, rates);
    return 0;
}

template <class T>
const T& EntryOf(const Row& row, std::string_view column, std::size_t band) {
    const auto& entries = row.Get<std::vector<T>>(column);
    // The lists share the index of RateRarity, so one that is too short fails by name instead of
    // being read past its end.
    if (band >= entries.size()) {
        Engine::Fail("{}: must be as long as RateRarity", row.Place(column));
    }
    return entries[band];
}

int RollAmount(const Row& row, std::size_t band) {
    const auto& range = EntryOf<std::string>(row, "AboutAmount", band);
    const std::vector<std::string> ends = StringExtension::Split(range, '-');
    const std::optional<int> min = Engine::ParseInt(ends.front());
    const std::optional<int> max = Engine::ParseInt(ends.back());
    // A lone "5" is both front and back and parses twice, so only the size test turns it away.
    if (ends.size() != 2 || !min || !max) {
        Engine::Fail(R"({}: expected "min-max", found {})", row.Place("AboutAmount"), Engine::Quote(range));
    }
    // Shifted down by one, so that the upper end is included and cannot overflow.
    return Random::Get().Range(*min - 1, *max) + 1;
}

std::nullopt_t Skip(std::string_view id, int amount) {
    Engine::Log::Info("ID: {} / {}", id, amount);
    return std::nullopt;
}

std::optional<LootParams> RollCard(const Row& row, const AssetSave& collection) {
    const std::size_t band = RandomRarity(row.Get<std::vector<float>>("RateRarity"));
    const int amount = RollAmount(row, band);
    const bool isNew = Random::Get().Value() <= EntryOf<float>(row, "RateNew", band);
    // The band becomes the `Rarity` itself, so RateRarity must list its chances in the order of
    // that enum.
    const auto rarity = static_cast<Rarity>(band);
    const std::optional<std::string> id = collection.GetRandomId(rarity, isNew, true, true);
    if (!id || amount <= 0) {
        return Skip(id.value_or(""), amount);
    }
    return LootParams(LootType::UnitCard, {*id, ToText(amount), ToText(rarity)});
}

std::optional<LootParams> RollCurrency(const Row& row) {
    // Here the band only selects the range of the amount; it is not passed on as a rarity.
    const int amount = RollAmount(row, RandomRarity(row.Get<std::vector<float>>("RateRarity")));
    const auto& currency = row.Get<std::string>("ID");
    if (amount <= 0) {
        return Skip(currency, amount);
    }
    return LootParams(LootType::Currency, {currency, ToText(amount)});
}

} // namespace

ChestSave& RecordOf(ChestType type) {
    ChestSave* save = GameData::S()->Chests.GetChest(type);
    if (!save) {
        Engine::Fail("the save has no record of the chest {}", ToText(type));
    }
    return *save;
}

std::string CountOpening(const ChestData& data, ChestSave& save) {
    std::string table = Engine::Format("Chest{0}", static_cast<int>(data.Type));
    // -1 stands for a chest without special content; its counter stays untouched.
    if (data.MaxSpecial == -1) {
        return table;
    }
    // With a MaxSpecial of 10 the counter climbs from 0 to 9, and the opening that finds it at 9,
    // the tenth, uses the "S" table and resets it.
    const bool isSpecial = save.curSpecial >= data.MaxSpecial - 1;
    save.curSpecial = isSpecial ? 0 : save.curSpecial + 1;
    return isSpecial ? table + 'S' : table;
}

std::optional<LootParams> Roll(const Row& row, const AssetSave& collection) {
    if (row.Get<float>("RateItem") < Random::Get().Value()) {
        return std::nullopt;
    }
    const auto type = EnumExtensions::TryToEnum<LootType>(row.Get<std::string>("Type"));
    if (type == LootType::UnitCard) {
        return RollCard(row, collection);
    }
    // Any other type drops nothing, without an error.
    return type == LootType::Currency ? RollCurrency(row) : std::nullopt;
}

} // namespace ChestDrops
