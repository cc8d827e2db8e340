#pragma once

#include <string_view>

/// Where in the game an advertisement is asked for, as the mediation service knows the place.
namespace AdPlacement {

// Rewarded

constexpr std::string_view SwitchAbility = "R_SwitchAbility";
constexpr std::string_view CollectAllAbility = "R_CollectAllAbility";
constexpr std::string_view CollectSpecialAbility = "R_CollectSpecialAbility";
constexpr std::string_view CollectWoodEndWaveX2 = "R_CollectWoodEndWaveX2";
constexpr std::string_view Revival = "R_Revival";
constexpr std::string_view GetAid = "R_GetAid";
constexpr std::string_view RewardEndGamex2 = "R_RewardEndGamex2";
constexpr std::string_view OpenGoldenChest = "R_OpenGoldenChest";
constexpr std::string_view OpenSilverChest = "R_OpenSilverChest";
constexpr std::string_view StaminaRecharge = "R_StaminaRecharge";
constexpr std::string_view DailyRewardX2 = "R_DailyRewardX2";
/// The one without a prefix.
constexpr std::string_view OfflineRewardX2 = "OfflineRewardX2";

// Interstitial

constexpr std::string_view LoseScreen = "I_LoseScreen";
constexpr std::string_view VictoryScreen = "I_VictoryScreen";
constexpr std::string_view NoClaimAbilityAndBonus = "I_NoClaimAbilityAndBonus";
constexpr std::string_view ClearWave = "I_ClearWave";
constexpr std::string_view EndWave = "I_EndWave";

} // namespace AdPlacement
