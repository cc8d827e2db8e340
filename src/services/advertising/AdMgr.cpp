/*
 * Passes the game's requests for advertisements to the engine's service, and turns that service's
 * signals into callbacks, new loads and revenue reports. `SetPending` stores a request before
 * anything is shown, because the reward signal comes later and `InvokeEventAd` then answers from
 * the stored callback, type and placement. The listeners follow the component's enabling and
 * disabling, while the service itself is started once, in `OnStart`. Failed loads are repeated
 * through `ShouldRetry`, with a separate count for interstitials and for the banner.
 */
#include "services/advertising/AdMgr.h"

#include "data/settings/Keys.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Format.h"
#include "framework/core/GameCore.h"
#include "framework/events/ProgressEvents.h"
#include "player/save/GameData.h"
#include "services/App.h"
#include "services/ServiceSettings.h"
#include "services/reporting/AppsflyerMgr.h"
#include "services/reporting/FirebaseMgr.h"

using Engine::Advertising;

namespace {

// Retries that follow a first failed load, so at most four loads are made in one run.
constexpr int LoadRetries = 3;

/// The standard banner is 50 points high, and a point is 1/160 of an inch.
constexpr float BannerInches = 50.0f / 160.0f;

// Sent with each impression, whichever network filled it; the network itself goes into
// `ad_source`.
constexpr char ReportedPlatform[] = "ironSource";

/// Counts a failed load, and answers whether to try again. Giving up starts the count afresh.
bool ShouldRetry(int& failuresInARow) {
    // With three retries, the count goes 1, 2, 3 and each answers true. The fourth failure finds
    // 3, falls back to 0 and answers false.
    failuresInARow = failuresInARow < LoadRetries ? failuresInARow + 1 : 0;
    return failuresInARow > 0;
}

struct NoClaimRule {
    /// The player is left in peace until this wave of the first chapter.
    int firstWave;
    // The least number of passed-over offers at which an interstitial is due.
    int offersPassedOver;
};

// A missing configuration counts as 0, and 0 or an unlisted value gives no rule, which turns these
// interstitials off.
std::optional<NoClaimRule> NoClaimRuleOf(const ConfigSave* variant) {
    switch (variant ? variant->Value : 0) {
    case 1:
    case 2: return NoClaimRule{.firstWave = 3, .offersPassedOver = 3};
    case 3: return NoClaimRule{.firstWave = 4, .offersPassedOver = 2};
    default: return std::nullopt;
    }
}

// A cleared chapter passes whatever its `CurrentWave` says. An open one must be at the wave or
// beyond it: for wave 3, `CurrentWave` 2 fails and 3 passes. A null chapter or another status
// fails.
bool HasReached(const ChapterSave* chapter, int wave) {
    return chapter && (chapter->Status == ChapterStatus::Cleared ||
                       (chapter->Status == ChapterStatus::Open && chapter->CurrentWave >= wave));
}

} // namespace

// The one table of signals and their listeners. Adding and removing both walk it, so a pair
// entered here is also taken off again in `OnDisable`.
template <class Visitor>
void AdMgr::ForEachListener(Visitor visit) {
    Advertising& service = Advertising::Get();
    visit(service.onBannerLoaded, &AdMgr::BannerAdLoadedEvent);
    visit(service.onBannerLoadFailed, &AdMgr::BannerAdLoadFailedEvent);
    visit(service.onRewarded, &AdMgr::RewardedVideoAdRewardedEvent);
    visit(service.onInterstitialLoadFailed, &AdMgr::InterstitialAdLoadFailedEvent);
    visit(service.onInterstitialClosed, &AdMgr::InterstitialAdClosedEvent);
    visit(service.onImpression, &AdMgr::ImpressionSuccessEvent);
}

void AdMgr::OnEnable() {
    ForEachListener([this](auto& signal, auto listener) { signal.Add({this, listener}); });
}

void AdMgr::OnDisable() {
    ForEachListener([this](auto& signal, auto listener) { signal.Remove({this, listener}); });
}

void AdMgr::OnStart() {
    Advertising& service = Advertising::Get();
    service.ValidateIntegration();
    // The service gets its key before the first loads are asked for.
    service.Start(ServiceSettings::Get().advertisingKey);
    service.LoadInterstitial();
    service.LoadBanner();
}

void AdMgr::OnApplicationPause(bool paused) {
    Advertising::Get().SetApplicationPaused(paused);
}

// The three are replaced together, so that an answer never mixes two requests. The placement is
// copied into a string of its own, so the caller's view need not outlive the call.
void AdMgr::SetPending(AdType type, Callback onCompleteShowAd, std::string_view placementId) {
    m_OnCompleteShowAd = std::move(onCompleteShowAd);
    m_AdType = type;
    m_PlacementId = placementId;
}

// Rewarded advertisements

bool AdMgr::IsRewardedAdReady() const {
    return Advertising::Get().IsRewardedAvailable();
}

void AdMgr::ShowRewardedAd(Callback onCompleteShowAd, std::string_view placementId) {
    SetPending(AdType::Rewarded, std::move(onCompleteShowAd), placementId);
    if (IsRewardedAdReady()) {
        Advertising::Get().ShowRewarded(placementId);
    } else {
        // The refusal takes the same route as the reward, so the caller is not called back from
        // inside its own request.
        StartRoutine(InvokeEventAd(false));
    }
}

// The placement that the service names is ignored; the one stored with the request is reported.
void AdMgr::RewardedVideoAdRewardedEvent(const std::string&) {
    StartRoutine(InvokeEventAd(true));
}

Engine::Routine AdMgr::InvokeEventAd(bool isComplete) {
    co_await Engine::EndOfFrame();
    // The slot is emptied first, so that a callback which fails cannot pay twice, and one which asks anew is heard.
    auto watched = WatchAdSuccessEventArgs::Create(m_AdType, m_PlacementId);
    // The event above is built before this call, since a callback that makes a new request
    // overwrites `m_AdType` and `m_PlacementId`.
    std::exchange(m_OnCompleteShowAd, nullptr)(isComplete);
    if (isComplete) {
        // `GameAnalytics::OnWatchAd` is among the receivers.
        GameCore::Event().Fire(this, std::move(watched));
    }
}

// Interstitials

void AdMgr::ShowInterstitialAd(Callback onCompleteShowAd, std::string_view placementId) {
    SetPending(AdType::Interstitial, std::move(onCompleteShowAd), placementId);
    Advertising& service = Advertising::Get();
    if (service.IsInterstitialReady()) {
        service.ShowInterstitial(placementId);
    } else {
        service.LoadInterstitial();
    }
}

void AdMgr::ShowInterstitial_NoClaimAbilityAndBonus() {
    GameData& player = *GameData::S();
    const std::optional<NoClaimRule> rule = NoClaimRuleOf(player.RemoteConfig.GetConfig(RemoteConfigKey::Interstitial));
    // Under variant 3, for example, the player must have reached wave 4 and passed over 2 offers.
    // The rule is tested first because the other two conditions read it.
    if (rule && HasReached(player.ChapterBag.GetChapter(0), rule->firstWave) &&
        player.CountNoClaimAbilityAndBonus >= rule->offersPassedOver) {
        player.CountNoClaimAbilityAndBonus = 0;
        ShowInterstitialAd(nullptr, AdPlacement::NoClaimAbilityAndBonus);
    }
}

void AdMgr::InterstitialAdLoadFailedEvent(const std::string&) {
    if (ShouldRetry(m_LoadInterstitialCount)) {
        Advertising::Get().LoadInterstitial();
    }
}

void AdMgr::InterstitialAdClosedEvent() {
    // The next load begins with its full three retries.
    m_LoadInterstitialCount = 0;
    Advertising::Get().LoadInterstitial();
}

// The banner

void AdMgr::ShowBanner() const {
    Advertising::Get().DisplayBanner();
}

void AdMgr::HideBanner() const {
    Advertising::Get().HideBanner();
}

void AdMgr::DestroyBanner() const {
    Advertising::Get().DestroyBanner();
}

// At 320 dots per inch this is 320 * 0.3125 = 100 pixels.
float AdMgr::GetBannerHeight() const {
    return static_cast<float>(Engine::RoundToInt(Engine::Screen::Get().DotsPerInch() * BannerInches));
}

void AdMgr::BannerAdLoadedEvent() {
    m_LoadBannerCount = 0;
    // A load can finish after the player has come to the main scene, so the banner is hidden here
    // as well as on request.
    if (Engine::Scenes::Get().ActiveName() == Constant::SCENE_MAIN) {
        HideBanner();
    }
}

void AdMgr::BannerAdLoadFailedEvent(const std::string&) {
    if (ShouldRetry(m_LoadBannerCount)) {
        Advertising::Get().LoadBanner();
    }
}

// Revenue

void AdMgr::ImpressionSuccessEvent(const std::optional<Engine::AdImpression>& impressionData) {
    if (!impressionData) {
        return;
    }
    // Both services are given the same record, and each drops it by itself if it has not started.
    const AdRevenue revenue{
        .ad_platform = ReportedPlatform,
        .ad_source = impressionData->network,
        .ad_unit_name = impressionData->unit,
        .ad_format = impressionData->instanceName,
        .ad_revenue = impressionData->revenue ? Engine::ToText(*impressionData->revenue) : "",
    };
    App::Firebase()->AdImpression(revenue);
    App::Appsflyer()->AdImpression(revenue);
}
