#pragma once

#include <optional>
#include <string>
#include <string_view>

/// One impression, in the words that both the analytics and the attribution service are told.
struct AdRevenue {
    static constexpr char Currency[] = "USD";

    struct EventNames {
        std::string_view rewarded;
        std::string_view interstitial;
        std::string_view banner;
    };

    /// The name for this unit. None for any other than the three, which is not reported.
    std::optional<std::string_view> EventName(const EventNames& names) const;

    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;

    /// Empty when the network did not say.
    std::string ad_revenue;
};
