#pragma once

#include <string_view>

/// The names of the rows of tables/General.json.
namespace ConfigKey {

/// The debug console's `LogEnable`, which switches nothing by itself.
constexpr std::string_view LogEnabled = "LogEnabled";
constexpr std::string_view LogFileEnable = "LogFileEnable";

/// These two open the encrypted store. Changing either makes every existing save unreadable.
constexpr std::string_view PasswordKey = "PasswordKey";
constexpr std::string_view SaltKey = "SaltKey";

/// The factor on a cleared wave's wood when it is taken with an advertisement.
constexpr std::string_view SilverGainPerAdsClearWave = "SilverGainPerAdsClearWave";
/// The fraction of the first price by which each tower bought makes the next dearer.
constexpr std::string_view SilverGainPerBuy = "SilverGainPerBuy";
/// The fraction of the fence's hit points that a revive restores.
constexpr std::string_view HpGainAdsRevival = "HpGainAdsRevival";
/// A revive also grants the price of this many towers.
constexpr std::string_view TowerGainPerAdsRevival = "TowerGainPerAdsRevival";
/// A range: the wood aid grants the price of this many towers.
constexpr std::string_view TowerGainPerAdsAid = "TowerGainPerAdsAid";

/// An ally's growth with each level of its card.
constexpr std::string_view AllyHpMulPerLevel = "AllyHpMulPerLevel";
constexpr std::string_view AllyDmgMulPerLevel = "AllyDmgMulPerLevel";
/// Followed by the rarity's number. Lists of what an upgrade costs, from level 1 on.
constexpr std::string_view CardToUpgrade = "CardToUpgrade";
constexpr std::string_view GoldToUpgrade = "GoldToUpgrade";

constexpr std::string_view StaminaCapacity = "StaminaCapacity";
constexpr std::string_view StaminaStartAmount = "StaminaStartAmount";
/// Every so many minutes, so much stamina comes back.
constexpr std::string_view StaminaRechargeMinute = "StaminaRechargeMinute";
constexpr std::string_view StaminaRechargeAmount = "StaminaRechargeAmount";
/// What a battle costs.
constexpr std::string_view StaminaBattleConsume = "StaminaBattleConsume";
/// The refills of the stamina shop.
constexpr std::string_view StaminaRechargeAmountByGem = "StaminaRechargeAmountByGem";
constexpr std::string_view StaminaRechargeAmountByAds = "StaminaRechargeAmountByAds";
constexpr std::string_view StaminaRechargePriceGem = "StaminaRechargePriceGem";
constexpr std::string_view StaminaRechargeAdsPerDay = "StaminaRechargeAdsPerDay";

/// How many times the reward is granted when it is claimed with an advertisement.
constexpr std::string_view DailyRewardClaimPerAds = "DailyRewardClaimPerAds";
constexpr std::string_view OfflineRewardClaimPerAds = "OfflineRewardClaimPerAds";
/// The most hours away that count.
constexpr std::string_view OfflineRewardCapacity = "OfflineRewardCapacity";

} // namespace ConfigKey
