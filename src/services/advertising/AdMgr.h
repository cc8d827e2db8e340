#pragma once

#include "engine/services/Advertising.h"
#include "framework/types/AdType.h"
#include "services/ServiceMgr.h"
#include "services/advertising/AdPlacement.h"

/// The game's side of the advertising service.
///
///     App::Ad()->ShowRewardedAd({this, &RevivePopup::OnAdFinished}, AdPlacement::Revival);
///
/// There is one pending request, not a queue: each request, of either kind, replaces the one before.
class AdMgr final : public ServiceMgr<AdMgr> {
public:
    using Callback = Engine::Delegate<void(bool isComplete)>;

    /// The callback runs at the end of a frame: with false in this one when nothing is available, with true in the
    /// one in which the reward is earned, and never for an advertisement that is closed early.
    void ShowRewardedAd(Callback onCompleteShowAd, std::string_view placementId);
    bool IsRewardedAdReady() const;

    /// With none loaded, it starts a load and shows nothing. No outcome of an interstitial calls the callback.
    void ShowInterstitialAd(Callback onCompleteShowAd, std::string_view placementId);

    /// Shows one if the player has passed over enough advertisement offers. The caller first adds the latest to
    /// `GameData::CountNoClaimAbilityAndBonus`.
    void ShowInterstitial_NoClaimAbilityAndBonus();

    void ShowBanner() const;
    void HideBanner() const;
    void DestroyBanner() const;

    /// In screen pixels.
    float GetBannerHeight() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    template <class Visitor>
    void ForEachListener(Visitor visit);

    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const std::string& error);
    void RewardedVideoAdRewardedEvent(const std::string& placement);
    void InterstitialAdLoadFailedEvent(const std::string& error);
    void InterstitialAdClosedEvent();
    void ImpressionSuccessEvent(const std::optional<Engine::AdImpression>& impressionData);

    void SetPending(AdType type, Callback onCompleteShowAd, std::string_view placementId);
    Engine::Routine InvokeEventAd(bool isComplete);

    Callback m_OnCompleteShowAd;
    AdType m_AdType = AdType::Banner;
    std::string m_PlacementId;

    /// Loads that have failed in a row.
    int m_LoadInterstitialCount = 0;
    int m_LoadBannerCount = 0;
};
