/*
 * Picks the caller's event name by comparing the impression's unit with the engine's three, so
 * that each reporting service keeps its own wording.
 */
#include "services/reporting/AdRevenue.h"

#include "engine/services/Advertising.h"

std::optional<std::string_view> AdRevenue::EventName(const EventNames& names) const {
    if (ad_unit_name == Engine::AdImpression::RewardedUnit) {
        return names.rewarded;
    }
    if (ad_unit_name == Engine::AdImpression::InterstitialUnit) {
        return names.interstitial;
    }
    if (ad_unit_name == Engine::AdImpression::BannerUnit) {
        return names.banner;
    }
    return std::nullopt;
}
