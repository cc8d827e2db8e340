/*
 * Checks the settings and the Language rows. Forms pairs a key with the rule for its value alone,
 * and CheckSettings walks through it; StoreSecrets is walked the same way, but compares hashes.
 * Rules that tie two settings together, such as upgrade costs or the stamina for a battle, have
 * functions of their own.
 */
#include "check-content/rules/tables/Families.h"
#include "check-content/rules/tables/Lookups.h"
#include "data/settings/ConfigKey.h"
#include "engine/text/Localization.h"

#include <algorithm>

namespace CheckContent {
namespace {

using namespace ConfigKey;

// The text must match exactly, in lower case: "True" and "1" are refused.
void ExpectFlag(const Phrase& value) {
    value.Expect(value.Text() == "true" || value.Text() == "false", "true or false");
}

void ExpectCount(const Phrase& value) {
    value.AsInt(0);
}

void ExpectAtLeastOne(const Phrase& value) {
    value.AsInt(1);
}

void ExpectFactor(const Phrase& value) {
    value.Expect(value.AsFloat() >= 0.0f, "a number of at least 0");
}

void ExpectRange(const Phrase& value) {
    const std::vector<Phrase> bounds = value.SplitLike("low-high", '-');
    // The low bound is read first and limits the high one: "3-5" and "3-3" pass, "5-3" does not.
    bounds[1].AsInt(bounds[0].AsInt(0));
}

// A setting that can be judged by itself needs only a line here. One that depends on another
// setting needs a function, as in CheckBattleIsAffordable.
constexpr std::pair<std::string_view, void (*)(const Phrase&)> Forms[] = {
    {LogEnabled, ExpectFlag},
    {LogFileEnable, ExpectFlag},
    {SilverGainPerAdsClearWave, ExpectFactor},
    {SilverGainPerBuy, ExpectFactor},
    {HpGainAdsRevival, ExpectFactor},
    {TowerGainPerAdsRevival, ExpectCount},
    {TowerGainPerAdsAid, ExpectRange},
    {AllyHpMulPerLevel, ExpectFactor},
    {AllyDmgMulPerLevel, ExpectFactor},
    {StaminaCapacity, ExpectAtLeastOne},
    {StaminaStartAmount, ExpectCount},
    {StaminaRechargeMinute, ExpectAtLeastOne},
    {StaminaRechargeAmount, ExpectAtLeastOne},
    {StaminaBattleConsume, ExpectCount},
    {StaminaRechargeAmountByGem, ExpectAtLeastOne},
    {StaminaRechargeAmountByAds, ExpectAtLeastOne},
    {StaminaRechargePriceGem, ExpectCount},
    {StaminaRechargeAdsPerDay, ExpectCount},
    {DailyRewardClaimPerAds, ExpectAtLeastOne},
    {OfflineRewardClaimPerAds, ExpectAtLeastOne},
    {OfflineRewardCapacity, ExpectAtLeastOne},
};

/// Hashes of the values as shipped, so that neither this file nor a fault shows them.
constexpr std::pair<std::string_view, Engine::Identifier> StoreSecrets[] = {
    {PasswordKey, {0xc7d501e193922e3b, 0xe643f2d36bec7d16}},
    {SaltKey, {0x88d8c0b501582a7c, 0xac7aec056c0f9d62}},
};

void CheckStoreSecret(std::string_view key, Engine::Identifier shippedHash) {
    // Only the hash of the current text is compared, and the message below names the key but not
    // the value.
    const bool isUnchanged = Engine::Identifier::FromName(Setting(key).Text()) == shippedHash;
    Expect(isUnchanged, SettingRow(key), "Value", "{} must never change, or no existing save can be read", key);
}

void CheckUpgradeCosts(Rarity rarity) {
    // The key ends in the rarity's number, so each member of Rarity needs a pair of settings: the
    // one with value 2 reads the two keys that end in 2.
    const Phrase cards = Setting(fmt::format("{}{}", CardToUpgrade, static_cast<int>(rarity)));
    const Phrase gold = Setting(fmt::format("{}{}", GoldToUpgrade, static_cast<int>(rarity)));
    std::ranges::for_each(cards.Split(','), ExpectAtLeastOne);
    std::ranges::for_each(gold.Split(','), ExpectCount);
    // Cards and gold are parallel lists, one entry for each upgrade: "2,4,8" in cards with
    // "100,200" in gold fails, as the third upgrade would have no price. A price of 0 is allowed,
    // a cost of 0 cards is not.
    gold.Expect(gold.Split(',').size() == cards.Split(',').size(), "one price for each cost in cards");
}

void CheckBattleIsAffordable() {
    // The capacity is the upper bound of the cost: with 30, a battle may take 0 to 30, while 31
    // would be more than a full store holds.
    Setting(StaminaBattleConsume).AsInt(0, Setting(StaminaCapacity).AsInt(1));
}

void CheckLanguage(const Row& language) {
    const Phrase name(language, Row::NameColumn);
    name.Expect(Engine::Localization::Get().FindLanguage(name.Text()), "a name in languages.json");
}

} // namespace

void CheckSettings(Report& report) {
    for (const auto& form : Forms) {
        CheckAcrossRows(report, [&] { form.second(Setting(form.first)); });
    }
    for (const auto& secret : StoreSecrets) {
        CheckAcrossRows(report, [&] { CheckStoreSecret(secret.first, secret.second); });
    }
    for (const auto& rarity : Engine::EnumMembers<Rarity>) {
        CheckAcrossRows(report, [&] { CheckUpgradeCosts(rarity.value); });
    }
    CheckAcrossRows(report, CheckBattleIsAffordable);
    CheckRows(report, "Language", CheckLanguage);
}

} // namespace CheckContent
