#pragma once

#include <optional>
#include <string>
#include <string_view>

/// One impression, in the words that both the analytics and the attribution service are told.
struct AdRevenue {
    static constexpr char Currency[] = "USD";

    /// `prefix` followed by "rewarded", "interstitial" or "banner". None for any other unit, which is not reported.
    std::optional<std::string> EventName(std::string_view prefix) const;

    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;

    /// Empty when the network did not say.
    std::string ad_revenue;
};
