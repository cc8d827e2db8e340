#pragma once

#include "engine/services/Advertising.h"
#include "engine/services/local/AdPresenter.h"

namespace Engine {

enum class AdOutcome {
    /// A card runs to its end, unless the player closes it.
    Watched,
    /// A card closes by itself before its end.
    ClosedEarly,
    /// Nothing is available, and loads fail.
    Unavailable,
};

/// Advertising without a network, and with no need of a key. An advertisement is a card that opens in the frame after
/// the request and pauses the application (see `Application::Cover`); its results arrive once the game has resumed.
/// There is one card at a time: a request made meanwhile fails to show.
class LocalAdvertising : public Advertising, public Tracked {
public:
    static constexpr float CardSeconds = 3.0f;

    /// When `AdOutcome::ClosedEarly` closes a card.
    static constexpr float EarlyCloseSeconds = 1.0f;

    /// An `Error` when another service is in use.
    static LocalAdvertising& Current() { return GetAs<LocalAdvertising>(); }

    /// Without a presenter everything takes the same course unseen.
    void SetPresenter(Ref<AdPresenter> presenter);

    /// For tests and playtest; it holds from now on.
    void SetOutcome(AdOutcome outcome) { m_Outcome = outcome; }

    /// From the request until the card has closed.
    bool HasCard() const { return m_Card.has_value(); }
    bool IsBannerVisible() const { return m_Banner.isLoaded && !m_Banner.isHidden; }

    void ValidateIntegration() override;
    void Start(std::string_view) override { m_IsStarted = true; }

    /// The card is itself a cause of the pause, and the `Runtime` stops it in the background.
    void SetApplicationPaused(bool) override {}

    bool IsRewardedAvailable() const override { return CanServe(); }
    void ShowRewarded(std::string_view placement) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return m_IsInterstitialLoaded && CanServe(); }
    void ShowInterstitial(std::string_view placement) override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

private:
    struct Card {
        AdCardKind kind;
        std::string placement;
        float secondsShown = 0.0f;
    };

    struct Banner {
        bool isLoaded = false;
        bool isHidden = false;
        bool wasSeen = false;
    };

    bool CanServe() const { return m_IsStarted && m_Outcome != AdOutcome::Unavailable; }

    void RequestCard(AdCardKind kind, std::string_view placement);
    void OpenCard();
    void StepCard(float realSeconds);
    void CloseCard();
    void FinishInterstitialLoad();
    void FinishBannerLoad();
    void PresentBanner();
    void ReportImpression(std::string_view unit, double revenue);

    Ref<AdPresenter> m_Presenter;
    AdOutcome m_Outcome = AdOutcome::Watched;
    std::optional<Card> m_Card;
    /// Ends with each card, so that a late or second tap on its close button does nothing.
    Scope m_CardScope;
    Banner m_Banner;
    Scope m_BannerLoad;
    bool m_IsStarted = false;
    bool m_IsInterstitialLoaded = false;
};

} // namespace Engine
