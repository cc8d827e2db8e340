#pragma once

#include "framework/views/UIView.h"
#include "ui/menu/offers/PlayVideo.h"
#include "ui/menu/offers/ShownOffer.h"

/// The pop-up in which an offer is taken, for nothing. Its parameter is the id of an offer that is not sold out. It
/// closes by itself when the offer ends.
class UIMain_Offer final : public Core::UIView {
public:
    static void Describe(Engine::Schema<UIMain_Offer>& schema);

    void OnClick_Buy();

private:
    void OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) override;
    void OnHide() override;

    void OnTimeReach(int tick);
    void LoadUI();
    void Reset();

    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Text> txtSale;
    Engine::Ref<Engine::Text> txtTime;
    Engine::Ref<Engine::Text> txtXValue;
    Engine::Ref<Engine::Text> txtLimit;
    Engine::Ref<PlayVideo> player;
    Engine::Ref<Engine::Object> m_RootContent;
    const LootItemLoader* m_ItemSet = nullptr;

    ShownOffer m_Offer;
    std::vector<Engine::Ref<UIItemSlot>> items;
};
