#pragma once

#include "engine/core/Delegate.h"

namespace Engine {

enum class AdCardKind { Rewarded, Interstitial };

/// The looks of `LocalAdvertising`, as a rule a component of a long-lived object.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    /// The card must lie above everything and swallow every touch. Its close button calls `close`.
    virtual void ShowCard(AdCardKind kind, Action close) = 0;

    /// At once and in every frame of the card. The game is paused, so whatever moves on the card is moved from here:
    /// no update, routine or tween runs.
    virtual void UpdateCard(float secondsShown, float secondsInAll) = 0;

    virtual void HideCard() = 0;

    virtual void SetBannerVisible(bool isVisible) = 0;
};

} // namespace Engine
