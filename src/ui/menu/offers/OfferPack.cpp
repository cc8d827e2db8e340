/*
 * Fills one shop card from its offer and keeps it current through three sources: a timer for the
 * countdown, a purchase event for the stock and the language listener for the texts. Set connects
 * all three. The flag isBuy is worked out from the save in ReLoad, then decides both the card's
 * look and what a tap does. When the time runs out, the card hides itself and tells its section,
 * which shrinks to fit.
 */
#include "ui/menu/offers/OfferPack.h"

#include "engine/scene/schema/Schema.h"
#include "engine/text/Localization.h"
#include "framework/core/GameCore.h"
#include "framework/widgets/UIToast_Message.h"
#include "ui/menu/offers/UIMain_Offer.h"
#include "ui/menu/offers/UIMain_ShopOffer.h"

void OfferPack::Describe(Engine::Schema<OfferPack>& schema) {
    schema.Required("txtName", &OfferPack::txtName);
    schema.Required("txtTime", &OfferPack::txtTime);
    schema.Required("txtXValueActive", &OfferPack::txtXValueActive);
    schema.Required("txtXValueUnActive", &OfferPack::txtXValueUnActive);
    schema.Required("txtLimit", &OfferPack::txtLimit);
    schema.Required("imgTitle", &OfferPack::imgTitle);
    schema.Required("spTitleActive", &OfferPack::spTitleActive);
    schema.Required("spTitleUnActive", &OfferPack::spTitleUnActive);
    schema.Required("imgBg", &OfferPack::imgBg);
    schema.Required("spBgActive", &OfferPack::spBgActive);
    schema.Required("spBgUnActive", &OfferPack::spBgUnActive);
    schema.Required("objValueActive", &OfferPack::objValueActive);
    schema.Required("objValueUnActive", &OfferPack::objValueUnActive);
    schema.Required("objPurchase", &OfferPack::objPurchase);
    schema.Field("colorTimeActive", &OfferPack::colorTimeActive);
    schema.Field("colorTimeUnActive", &OfferPack::colorTimeUnActive);
    schema.Required("rootContent", &OfferPack::m_RootContent);
    schema.Required("itemSet", &OfferPack::m_ItemSet);
    schema.Operation("OnClick", &OfferPack::OnClick);
}

void OfferPack::Set(UIMain_ShopOffer& section, int id) {
    // The section and the id have to be in place before the first OnTimeReach, which reads the
    // offer and may call the section straight away.
    main = section;
    m_Offer.SetId(id);
    m_Offer.StartTimer({this, &OfferPack::OnTimeReach});
    // Called by hand so that the time is there at once instead of after the first second. An offer
    // that has already ended is hidden here.
    OnTimeReach(0);

    OnLocalize();
    Engine::Localization::Get().OnLanguageChanged().Add({this, &OfferPack::OnLocalize});
    txtXValueActive->SetText(m_Offer.ValueText());
    txtXValueUnActive->SetText(m_Offer.ValueText());
    itemSlots = m_Offer.CreateSlots(*m_ItemSet, *m_RootContent);
    ReLoad();

    // The manager is kept so that OnDestroy unsubscribes from the same one; it stays empty if Set
    // never ran.
    m_Event = GameCore::Event();
    m_Event->Subscribe(this, &OfferPack::OnBuyOfferHandler);
}

void OfferPack::OnDestroy() {
    if (m_Event) {
        m_Event->Unsubscribe(this, &OfferPack::OnBuyOfferHandler);
    }
}

void OfferPack::OnTimeReach(int /*tick*/) {
    if (m_Offer.IsRunning()) {
        txtTime->SetText(m_Offer.EndsInText());
        return;
    }
    // The timer goes first: another tick after the end would call HidePack again, and the section
    // would count this card off twice.
    m_Offer.CancelTimer();
    GetObject().SetActive(false);
    main->HidePack();
}

void OfferPack::OnBuyOfferHandler(const BuyOfferEventArgs& event) {
    // Each card hears of every purchase, and only the one with the bought offer needs to refresh.
    if (event.id == m_Offer.Id()) {
        ReLoad();
    }
}

void OfferPack::OnLocalize() const {
    txtName->SetText(m_Offer.NameText());
    txtLimit->SetText(m_Offer.LimitText());
}

// The purchase count has to be in the save before this runs. With a limit of 3, a count of 2
// leaves the card active, and a count of 3 turns it grey.
void OfferPack::ReLoad() {
    txtLimit->SetText(m_Offer.LimitText());
    isBuy = !m_Offer.IsSoldOut();
    LoadUIInBuy();
}

void OfferPack::LoadUIInBuy() const {
    imgTitle->SetSprite(isBuy ? spTitleActive : spTitleUnActive);
    imgBg->SetSprite(isBuy ? spBgActive : spBgUnActive);
    objPurchase->SetActive(!isBuy);
    objValueActive->SetActive(isBuy);
    objValueUnActive->SetActive(!isBuy);
    txtTime->SetColor(isBuy ? colorTimeActive : colorTimeUnActive);
    for (const Engine::Ref<UIItemSlot>& slot : itemSlots) {
        slot->Gray(!isBuy);
    }
}

void OfferPack::OnClick() {
    if (isBuy) {
        GameCore::UI().Show<UIMain_Offer>(nullptr, {m_Offer.Id()});
    } else {
        Core::UIToast_Message::ShowTerm("General/You have run out of purchases");
    }
}
