/*
 * Declares the component that shows local advertisements through the `AdPresenter` interface. The
 * service drives the card by `ShowCard`, `UpdateCard` and `HideCard`, and the player's tap goes
 * back to it through the action that `ShowCard` stored.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/services/local/AdPresenter.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

/// The card and the banner that stand in for an advertising network's. With a real network it stays unseen.
class AdScreen final : public Engine::Component, public Engine::AdPresenter {
public:
    static void Describe(Engine::Schema<AdScreen>& schema);

    void ShowCard(Engine::AdCardKind kind, Engine::Action close) override;
    void UpdateCard(float secondsShown, float secondsInAll) override;
    void HideCard() override;
    void SetBannerVisible(bool isVisible) override;

    // Needs an earlier `ShowCard`, which supplies the action.
    void OnClickClose() const { m_Close(); }

private:
    void OnCreate() override;

    void AnimatePoster(float seconds) const;

    Engine::Ref<Engine::CanvasGroup> m_Card;
    Engine::Ref<Engine::Object> m_Poster;
    Engine::Ref<Engine::Object> m_Rays;
    Engine::Ref<Engine::Object> m_Mascot;
    // May be empty, unlike the required parts.
    std::vector<Engine::Ref<Engine::Object>> m_Sparkles;
    Engine::Ref<Engine::Image> m_Dial;
    Engine::Ref<Engine::Text> m_SecondsLeft;
    Engine::Ref<Engine::Object> m_RewardHint;
    // Its touch flag also serves as the record of whether the banner is wanted.
    Engine::Ref<Engine::CanvasGroup> m_Banner;

    Engine::Action m_Close;
    // Kept so that a new showing can stop a fade still under way.
    Engine::Tween m_CardFade;
    Engine::Tween m_BannerFade;
};
