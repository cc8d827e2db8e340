#pragma once

#include "ui/battle/results/ResultView.h"

/// The chapter is won: pays for it, opens the next one and leads to the menu.
class UIChapter_Victory final : public ResultView {
public:
    static void Describe(Engine::Schema<UIChapter_Victory>& schema);

    /// Leaves at once. With `isAds` an advertisement plays over the menu, and pays the same rewards a second time.
    void OnClick_Claim(bool isAds);
    void OnClick_Continue();

    /// From the second chapter on: asks for a review, or shows an interstitial to a player who was asked lately.
    void OnGameWinHandler();

private:
    void OnInit() override;
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;

    /// Ends when the view is hidden.
    Engine::Routine Celebrate();

    Engine::Ref<Engine::Object> m_Continue;

    /// What the opening paid.
    LootList loots;
};
