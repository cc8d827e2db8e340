/*
 * Loads each default save record and checks that it fits a new player: clearing a copy must change
 * nothing, and where a rule is given, the record must also satisfy it, mostly by listing the same
 * keys as a table. The template Check makes one report entry for each asset and calls the rule
 * inside it. The rules stop at their first mismatch with Fail, so an asset tells one fault per
 * run, while the other assets are still checked.
 */
#include "player/save/SaveDefaults.h"

#include "check-content/Rules.h"
#include "data/entities/ChapterEntities.h"
#include "data/entities/RewardEntities.h"
#include "data/entities/ShopEntities.h"
#include "data/entities/UnitEntities.h"

#include <fmt/ranges.h>

#include <set>

namespace CheckContent {
namespace {

using Engine::Fail;

// Collects one column over all rows as a sorted list without repeats. The set merges rows that
// share a key, which the cards rely on, as several allies can have one type. `std::invoke` lets
// the key be a member function or a lambda, and the stripped result type makes the set hold values
// even if a getter returns a reference.
template <class Entity, class Key>
auto KeysOfRows(Key key) {
    std::set<std::remove_cvref_t<std::invoke_result_t<Key, Entity&>>> keys;
    Entity::ForEachEntity([&](Entity& row) { keys.insert(std::invoke(key, row)); });
    return std::vector(keys.begin(), keys.end());
}

/// The list has exactly these keys, once each, in any order.
template <class List, class Key, class Value>
void RequireKeys(const List& list, Key key, std::vector<Value> expected, std::string_view what) {
    std::vector<Value> found;
    std::ranges::transform(list, std::back_inserter(found), key);
    // Both sides are sorted but not stripped of repeats, so a save with 2, 1, 1 becomes 1, 1, 2
    // and fails against 1, 2.
    std::ranges::sort(found);
    std::ranges::sort(expected);
    if (found != expected) {
        Fail("it lists {}, but {} are {}", found, what, expected);
    }
}

// Turns the enum in a saved entry into its name, so that it can be compared with keys that are
// given as text.
template <class Entry>
std::string NameOfType(const Entry& entry) {
    return std::string(Engine::EnumName(entry.Type).value());
}

/// The asset loads, holds no progress that its `Clear` would take out, and passes `rule`.
template <class Asset>
void Check(Report& report, void (*rule)(const decltype(Asset::Value)&) = nullptr) {
    report.Check("assets/" + SaveDefaultPath<Asset>() + ".json", [rule] {
        const auto& record = LoadSaveDefault<Asset>().Value;
        if (rule) {
            rule(record);
        }
        // The wallet's starting amounts are a gift, not progress.
        if constexpr (!std::is_same_v<Asset, CurrencyBagSaveDefault>) {
            Asset cleared;
            cleared.Value = record;
            // `Clear` runs on a copy, and both records are compared as JSON text. A record with
            // progress that `Clear` resets gives two different texts, and the message shows the
            // cleared one, which is what the asset should hold.
            cleared.Clear();
            if (const std::string fresh = RecordJson::ToText(cleared.Value); fresh != RecordJson::ToText(record)) {
                Fail("this is not a new player's record, which would be {}", fresh);
            }
        }
    });
}

void CheckWallet(const CurrencyBagSave& bag) {
    // The names are spelled out here, so a new currency must be added to this list as well as to
    // the asset.
    RequireKeys(bag.Currencies, NameOfType<CurrencySave>,
                std::vector<std::string>{"Gold", "Gem", "SilverKey", "GoldenKey"}, "the wallet's currencies");
    // An amount of 0 is allowed.
    if (std::ranges::any_of(bag.Currencies, [](const CurrencySave& currency) { return currency.Amount < 0.0f; })) {
        Fail("a starting amount is negative");
    }
}

void CheckChapters(const ChapterBagSave& bag) {
    RequireKeys(bag.Chapters, &ChapterSave::Id, KeysOfRows<DB_Chapter>(&DB_Chapter::Id), "the table's chapters");
}

void CheckRemoteConfig(const RemoteConfigSave& remote) {
    // Other keys may stand beside these two. A count of 0 and a count of 2 both fail.
    for (const std::string_view key : {RemoteConfigKey::Interstitial, RemoteConfigKey::StarterPackage}) {
        if (std::ranges::count(remote.Configs, key, &ConfigSave::Key) != 1) {
            Fail(R"("{}" must stand once)", key);
        }
    }
}

void CheckCards(const AssetSave& collection) {
    // Type 3 gives "30". Rows of the same type but with other ids give the same text, and
    // KeysOfRows folds them into one expected card.
    const auto cardOf = [](int type) { return fmt::format("{}0", type); };
    RequireKeys(collection.troops, &CardSave::id,
                KeysOfRows<DB_Ally>([&](const DB_Ally& row) { return cardOf(row.Type()); }), "the allies' cards");

    // The announcements of chapters 1 and 2 show these two.
    for (const auto& [position, type] : {std::pair(2, TowerType::Tanker), std::pair(3, TowerType::Magician)}) {
        // RequireKeys accepts any order, so the positions need a test of their own. They count
        // from 0: position 2 is the third card. The size is compared first, so that a short list
        // is never read past its end.
        const std::string id = cardOf(static_cast<int>(type));
        if (position >= std::ssize(collection.troops) || collection.troops[position].id != id) {
            Fail(R"(the card at position {} must be "{}")", position, id);
        }
    }
}

void CheckDailyQuests(const DailyQuestSave& daily) {
    RequireKeys(daily.Quests, &QuestSave::Id, KeysOfRows<DB_DailyQuest>(&DB_DailyQuest::Id), "the table's quests");
    // RequireKeys compares only the ids, so a quest with the right id but no goals would pass it.
    for (const QuestSave& quest : daily.Quests) {
        if (quest.Goals.empty()) {
            Fail("the quest {} has no goal", quest.Id);
        }
    }
}

void CheckChests(const ChestsSave& shop) {
    // The table gives the type as text and the save as an enum, hence the detour over the name.
    RequireKeys(shop.chests, NameOfType<ChestSave>, KeysOfRows<DB_Chest>(&DB_Chest::Type), "the table's chests");
}

void CheckDays(const DailyRewardSave& calendar) {
    RequireKeys(calendar.Days, &DailyRewardDaySave::Id, KeysOfRows<DB_DailyReward>(&DB_DailyReward::Id),
                "the table's days");
}

void CheckOffers(const OffersSave& shop) {
    RequireKeys(shop.offers, &OfferSave::Id, KeysOfRows<DB_Offer>(&DB_Offer::Id), "the table's offers");
}

} // namespace

void CheckSaveDefaults(Report& report) {
    Check<CurrencyBagSaveDefault>(report, CheckWallet);
    // An asset without a rule must still load and come through `Clear` unchanged.
    Check<StaminaSaveDefault>(report);
    Check<ChapterBagSaveDefault>(report, CheckChapters);
    Check<TutorialSaveDefault>(report);
    Check<UnlockSaveDefault>(report);
    Check<RateSaveDefault>(report);
    Check<RemoteConfigSaveDefault>(report, CheckRemoteConfig);
    Check<SettingSaveDefault>(report);
    Check<AssetSaveDefault>(report, CheckCards);
    Check<PlayerQuestSaveDefault>(report);
    Check<DailyQuestSaveDefault>(report, CheckDailyQuests);
    Check<AchievementSaveDefault>(report);
    Check<ChestsSaveDefault>(report, CheckChests);
    Check<DailyRewardSaveDefault>(report, CheckDays);
    Check<OffersSaveDefault>(report, CheckOffers);
}

} // namespace CheckContent
