/*
 * Plays the course of rewarded, interstitial and banner advertisements without a network. A
 * request fills `m_Card` and posts `OpenCard`, which covers the application; `StepCard` then
 * counts real time until `CloseCard` uncovers it and posts the result. Banners have no such
 * course: each change of their state ends in `PresentBanner`, which brings the presenter up to
 * date. The presenter only draws, and no result depends on its presence.
 */
#include "engine/services/local/LocalAdvertising.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/services/ServiceQueue.h"

namespace Engine {
namespace {

constexpr char NothingToShow[] = "no advertisement is available";

// Nobody pays these; they give the reports of revenue something to carry.
constexpr double RewardedRevenue = 0.01;
constexpr double InterstitialRevenue = 0.005;
constexpr double BannerRevenue = 0.001;

} // namespace

void LocalAdvertising::SetPresenter(Ref<AdPresenter> presenter) {
    m_Presenter = presenter;
    PresentBanner();
}

void LocalAdvertising::ValidateIntegration() {
    Log::Info("advertising is local, and {}", m_Presenter ? "has a presenter" : "unseen for lack of a presenter");
}

void LocalAdvertising::ShowRewarded(std::string_view placement) {
    if (IsRewardedAvailable() && !m_Card) {
        RequestCard(AdCardKind::Rewarded, placement);
    }
}

void LocalAdvertising::LoadInterstitial() {
    ServiceQueue::Get().Post({this, &LocalAdvertising::FinishInterstitialLoad});
}

void LocalAdvertising::FinishInterstitialLoad() {
    // Availability is judged when the posted load runs, not when it was asked for, so a
    // `SetOutcome` in between counts.
    m_IsInterstitialLoaded = CanServe();
    if (!m_IsInterstitialLoaded) {
        onInterstitialLoadFailed(NothingToShow);
    }
}

void LocalAdvertising::ShowInterstitial(std::string_view placement) {
    if (IsInterstitialReady() && !m_Card) {
        // A load is good for one showing; the next one needs another `LoadInterstitial`.
        m_IsInterstitialLoaded = false;
        RequestCard(AdCardKind::Interstitial, placement);
    }
}

void LocalAdvertising::RequestCard(AdCardKind kind, std::string_view placement) {
    // The card is set before it opens, so a second request in the same frame finds it and is
    // refused, and `OpenCard` can rely on it.
    m_Card = Card{kind, std::string(placement)};
    ServiceQueue::Get().Post({this, &LocalAdvertising::OpenCard});
}

// Throughout, the presenter is called last: a fault in the card's looks must not leave the game paused for good.

void LocalAdvertising::OpenCard() {
    Application::Get().Cover({this, &LocalAdvertising::StepCard});
    if (m_Card->kind == AdCardKind::Rewarded) {
        ReportImpression(AdImpression::RewardedUnit, RewardedRevenue);
    } else {
        ReportImpression(AdImpression::InterstitialUnit, InterstitialRevenue);
    }
    if (m_Presenter) {
        m_Presenter->ShowCard(m_Card->kind, {m_CardScope.Token(), [this] { CloseCard(); }});
        m_Presenter->UpdateCard(0.0f, CardSeconds);
    }
}

void LocalAdvertising::StepCard(float realSeconds) {
    // The outcome is read anew at each step, so changing it also affects a card that is already
    // open. With `ClosedEarly` the card ends at 1 second instead of 3.
    const float end = m_Outcome == AdOutcome::ClosedEarly ? EarlyCloseSeconds : CardSeconds;
    m_Card->secondsShown += realSeconds;
    if (m_Card->secondsShown >= end) {
        CloseCard();
    } else if (m_Presenter) {
        m_Presenter->UpdateCard(m_Card->secondsShown, CardSeconds);
    }
}

// Reached from `StepCard` when time is up, or from the close button. A reward needs the full 3
// seconds: a player who closes the card at 2 seconds gets no `onRewarded`. An interstitial reports
// its closing however long it was shown.
void LocalAdvertising::CloseCard() {
    // `m_Card` is emptied before the results are posted, so a listener may request the next card
    // at once. The copy keeps the placement for the reward.
    const Card card = *std::exchange(m_Card, std::nullopt);
    m_CardScope.Cancel();
    Application::Get().Uncover();
    if (card.kind == AdCardKind::Interstitial) {
        ServiceQueue::Get().Post({this, [this] { onInterstitialClosed(); }});
    } else if (card.secondsShown >= CardSeconds) {
        ServiceQueue::Get().Post({this, [this, card] { onRewarded(card.placement); }});
    }
    if (m_Presenter) {
        m_Presenter->HideCard();
    }
}

void LocalAdvertising::LoadBanner() {
    // This cancels a load still under way, so of two quick calls only the second reports. It also
    // clears `isHidden`: a banner hidden before the load appears, one hidden during it does not.
    DestroyBanner();
    ServiceQueue::Get().Post({m_BannerLoad.Token(), [this] { FinishBannerLoad(); }});
}

void LocalAdvertising::FinishBannerLoad() {
    if (!CanServe()) {
        onBannerLoadFailed(NothingToShow);
        return;
    }
    m_Banner.isLoaded = true;
    // A listener may hide it at once, and then it has not been seen.
    onBannerLoaded();
    PresentBanner();
}

void LocalAdvertising::DisplayBanner() {
    m_Banner.isHidden = false;
    PresentBanner();
}

void LocalAdvertising::HideBanner() {
    m_Banner.isHidden = true;
    PresentBanner();
}

void LocalAdvertising::DestroyBanner() {
    m_BannerLoad.Cancel();
    m_Banner = {};
    PresentBanner();
}

void LocalAdvertising::PresentBanner() {
    // One impression for each loaded banner: hiding and displaying it again reports nothing more,
    // until `DestroyBanner` resets `wasSeen`. While the banner is invisible the exchange is not
    // reached, so the impression waits for the first real showing.
    if (IsBannerVisible() && !std::exchange(m_Banner.wasSeen, true)) {
        ReportImpression(AdImpression::BannerUnit, BannerRevenue);
    }
    if (m_Presenter) {
        m_Presenter->SetBannerVisible(IsBannerVisible());
    }
}

void LocalAdvertising::ReportImpression(std::string_view unit, double revenue) {
    const AdImpression impression{
        .network = "local", .unit = std::string(unit), .instanceName = "default", .revenue = revenue};
    ServiceQueue::Get().Post({this, [this, impression] { onImpression(impression); }});
}

} // namespace Engine
