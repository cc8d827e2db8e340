#pragma once

#include "engine/ui/layout/LineLayout.h"
#include "ui/menu/offers/OfferPack.h"

/// The shop's section with a card for each offer that runs when the shop first opens. It hides with its last card.
class UIMain_ShopOffer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIMain_ShopOffer>& schema);

    /// A card's offer has ended.
    void HidePack();

private:
    void OnStart() override;

    void LoadSize() const;

    Engine::Template<OfferPack> prb;
    Engine::Ref<Engine::VerticalLayout> content;
    Engine::Ref<Engine::Widget> rect;
    /// The cards that are still shown.
    int count = 0;
};
