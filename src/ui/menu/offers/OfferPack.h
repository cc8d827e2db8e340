#pragma once

#include "framework/events/EconomyEvents.h"
#include "framework/events/EventMgr.h"
#include "ui/menu/offers/ShownOffer.h"

class UIMain_ShopOffer;

/// An offer's card in the shop. It turns grey when the offer is sold out, and hides when its time is over.
class OfferPack final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OfferPack>& schema);

    /// Once.
    void Set(UIMain_ShopOffer& section, int id);

    /// Opens the offer, or says that it is sold out.
    void OnClick();

private:
    void OnDestroy() override;

    void OnTimeReach(int tick);
    void OnBuyOfferHandler(const BuyOfferEventArgs& event);
    /// The name and the limit, at first and at each change of language. The time follows with the next second.
    void OnLocalize() const;
    void ReLoad();
    void LoadUIInBuy() const;

    Engine::Ref<Engine::Text> txtName;
    Engine::Ref<Engine::Text> txtTime;
    Engine::Ref<Engine::Text> txtXValueActive;
    Engine::Ref<Engine::Text> txtXValueUnActive;
    Engine::Ref<Engine::Text> txtLimit;
    Engine::Ref<Engine::Image> imgTitle;
    const Engine::Sprite* spTitleActive = nullptr;
    const Engine::Sprite* spTitleUnActive = nullptr;
    Engine::Ref<Engine::Image> imgBg;
    const Engine::Sprite* spBgActive = nullptr;
    const Engine::Sprite* spBgUnActive = nullptr;
    Engine::Ref<Engine::Object> objValueActive;
    Engine::Ref<Engine::Object> objValueUnActive;
    /// The mark of a sold-out offer.
    Engine::Ref<Engine::Object> objPurchase;
    Engine::Color colorTimeActive{1.0f, 0.9215686f, 0.01568628f, 1.0f};
    Engine::Color colorTimeUnActive{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Object> m_RootContent;
    const LootItemLoader* m_ItemSet = nullptr;

    Engine::Ref<UIMain_ShopOffer> main;
    Engine::Ref<Core::EventMgr> m_Event;
    ShownOffer m_Offer;
    std::vector<Engine::Ref<UIItemSlot>> itemSlots;
    /// It can still be taken.
    bool isBuy = false;
};
