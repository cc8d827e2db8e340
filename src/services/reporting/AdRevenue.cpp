#include "services/reporting/AdRevenue.h"

#include "engine/services/Advertising.h"

std::optional<std::string> AdRevenue::EventName(std::string_view prefix) const {
    using Engine::AdImpression;
    if (ad_unit_name == AdImpression::RewardedUnit) {
        return std::string(prefix) + "rewarded";
    }
    if (ad_unit_name == AdImpression::InterstitialUnit || ad_unit_name == AdImpression::BannerUnit) {
        return std::string(prefix) + ad_unit_name;
    }
    return std::nullopt;
}
