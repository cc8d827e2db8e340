#pragma once

#include "engine/core/Facility.h"
#include "engine/core/Signal.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct AdImpression {
    static constexpr std::string_view RewardedUnit = "rewarded_video";
    static constexpr std::string_view InterstitialUnit = "interstitial";
    static constexpr std::string_view BannerUnit = "banner";

    std::string network;
    std::string unit;
    std::string instanceName;

    /// In US dollars.
    std::optional<double> revenue;
};

/// The advertising mediation service. Its signals fire on the main thread, never inside a request.
class Advertising : public Facility<Advertising> {
public:
    virtual ~Advertising() = default;

    /// A diagnostic: logs how the service is set up.
    virtual void ValidateIntegration() = 0;

    /// Nothing loads before this. The key is never logged.
    virtual void Start(std::string_view applicationKey) = 0;

    virtual void SetApplicationPaused(bool isPaused) = 0;

    /// Rewarded advertisements load by themselves. One that is closed early or fails to show fires no `onRewarded`.
    /// An empty placement means none.
    virtual bool IsRewardedAvailable() const = 0;
    virtual void ShowRewarded(std::string_view placement) = 0;

    /// Each load is good for one showing.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;

    /// In the standard size, at the bottom of the screen. It shows once loaded, unless it has been hidden meanwhile.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    Signal<const std::string& /*placement*/> onRewarded;
    Signal<const std::string& /*error*/> onInterstitialLoadFailed;
    Signal<> onInterstitialClosed;
    Signal<> onBannerLoaded;
    Signal<const std::string& /*error*/> onBannerLoadFailed;

    /// A service may report an impression without its data.
    Signal<const std::optional<AdImpression>&> onImpression;
};

} // namespace Engine
