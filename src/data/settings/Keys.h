#pragma once

#include <string_view>

/// The values that the remote configuration can set.
namespace RemoteConfigKey {

constexpr std::string_view Interstitial = "ab_interstitial";
constexpr std::string_view StarterPackage = "ab_starter_package";

} // namespace RemoteConfigKey

/// The answers of the dialog that offers to double the daily reward.
namespace CallbackKey {

constexpr std::string_view NoThanks = "no_thanks";
constexpr std::string_view ClaimX2 = "claim_x2";

} // namespace CallbackKey

/// Values of the column `Type` of tables/PlayerQuest.json.
namespace PlayerQuestKey {

constexpr std::string_view Complete_Chapter = "Complete_Chapter";
constexpr std::string_view Upgrade_Unit = "Upgrade_Unit";
constexpr std::string_view Open_Silver_Chest = "Open_Silver_Chest";
constexpr std::string_view Daily_Quest_Complete = "Daily_Quest_Complete";
constexpr std::string_view Upgrade_Unit_Level_To = "Upgrade_Unit_Level_To";
constexpr std::string_view Open_Golden_Chest = "Open_Golden_Chest";

} // namespace PlayerQuestKey
