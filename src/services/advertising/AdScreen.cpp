#include "services/advertising/AdScreen.h"

#include "engine/services/local/LocalAdvertising.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>

using Engine::Vec2;

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float EntranceSeconds = 0.45f;
constexpr float EntranceScale = 0.6f;

// One full turn takes 20 seconds.
constexpr float RayDegreesPerSecond = -18.0f;
constexpr float BouncesPerSecond = 1.5f;
constexpr float BounceSquash = 0.045f;
constexpr float SwayDegrees = 2.5f;
constexpr float TwinklesPerSecond = 1.1f;

/// From -1 to 1, once for each whole number.
float Wave(float cycles) {
    // A quarter of a cycle gives 1, a half 0 and three quarters -1.
    return std::sin(2.0f * std::numbers::pi_v<float> * cycles);
}

/// The group takes touches exactly while it is meant to be seen, however far the fade has got.
Engine::Tween Fade(Engine::CanvasGroup& group, bool isVisible) {
    Engine::Object& object = group.GetObject();
    group.SetBlocksTouches(isVisible);
    // A hidden object must be active for its fade-in to be seen, and one that fades out stays
    // active until the tween completes.
    object.SetActive(object.IsActive() || isVisible);
    return Engine::Tween::Fade(group, isVisible ? 1.0f : 0.0f, FadeSeconds)
        .SetRealTime()
        .OnComplete({&object, [&object, isVisible] { object.SetActive(isVisible); }});
}

} // namespace

void AdScreen::Describe(Engine::Schema<AdScreen>& schema) {
    schema.Required("card", &AdScreen::m_Card);
    schema.Required("poster", &AdScreen::m_Poster);
    schema.Required("rays", &AdScreen::m_Rays);
    schema.Required("mascot", &AdScreen::m_Mascot);
    schema.Field("sparkles", &AdScreen::m_Sparkles);
    schema.Required("dial", &AdScreen::m_Dial);
    schema.Required("secondsLeft", &AdScreen::m_SecondsLeft);
    schema.Required("rewardHint", &AdScreen::m_RewardHint);
    schema.Required("banner", &AdScreen::m_Banner);
    schema.Operation("OnClickClose", &AdScreen::OnClickClose);
}

void AdScreen::OnCreate() {
    if (auto* local = dynamic_cast<Engine::LocalAdvertising*>(&Engine::Advertising::Get())) {
        local->SetPresenter(this);
    }
}

void AdScreen::ShowCard(Engine::AdCardKind kind, Engine::Action close) {
    m_Close = std::move(close);
    // A fade-out left running would go on dimming the new card and switch it off at its end.
    m_CardFade.Kill();
    m_RewardHint->SetActive(kind == Engine::AdCardKind::Rewarded);
    // `HideCard` turned touches off, so they are turned on again for the close button.
    m_Card->SetBlocksTouches(true);
    m_Card->GetObject().SetActive(true);
}

void AdScreen::UpdateCard(float secondsShown, float secondsInAll) {
    m_Card->SetAlpha(secondsShown / FadeSeconds);
    // After 1.2 of 5 seconds the dial is 0.76 full. `secondsInAll` must not be zero.
    m_Dial->SetFillAmount(1.0f - secondsShown / secondsInAll);
    // Rounded up, so 3.8 seconds left reads 4, and 0 appears only when the time is over.
    m_SecondsLeft->SetFormat("{0}", Engine::CeilToInt(secondsInAll - secondsShown));
    AnimatePoster(secondsShown);
}

void AdScreen::AnimatePoster(float seconds) const {
    // `OutBack` overshoots, so the poster grows from 0.6 to a little over full size and then
    // settles at 1.
    const float entrance = Engine::Eased(Engine::Ease::OutBack, seconds / EntranceSeconds);
    m_Poster->SetLocalScale(Vec2(EntranceScale + (1.0f - EntranceScale) * entrance));
    m_Rays->SetLocalRotation(RayDegreesPerSecond * seconds);

    const float squash = BounceSquash * Wave(BouncesPerSecond * seconds);
    // Width and height change in opposite directions: at the peak, 1.045 by 0.955.
    m_Mascot->SetLocalScale({1.0f + squash, 1.0f - squash});
    // At half the bounce's rate, one sway to both sides spans two bounces.
    m_Mascot->SetLocalRotation(SwayDegrees * Wave(0.5f * BouncesPerSecond * seconds));

    float phase = TwinklesPerSecond * seconds;
    for (const Engine::Ref<Engine::Object>& sparkle : m_Sparkles) {
        sparkle->SetLocalScale(Vec2(0.7f + 0.3f * Wave(phase)));
        // Spreads the sparkles evenly over a cycle: four of them twinkle a quarter apart. With
        // none, the loop and its division are skipped.
        phase += 1.0f / static_cast<float>(m_Sparkles.size());
    }
}

void AdScreen::HideCard() {
    m_CardFade = Fade(*m_Card, false);
}

void AdScreen::SetBannerVisible(bool isVisible) {
    // `Fade` sets the touch flag at its start, so the flag tells the wanted state even halfway
    // through, and a repeated request does not restart the fade.
    if (isVisible != m_Banner->BlocksTouches()) {
        m_BannerFade.Kill();
        m_BannerFade = Fade(*m_Banner, isVisible);
    }
}
