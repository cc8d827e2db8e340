/*
 * Shows one offer with its texts, reward slots and looping video, and grants its rewards on a tap.
 * OnShow takes the id from the view's parameters and checks the time before it builds anything.
 * The countdown then closes the view at the offer's end, and OnHide stops the timer, the slots and
 * the video. The view can be shown again, so whatever LoadUI creates has to be undone by Reset.
 */
#include "ui/menu/offers/UIMain_Offer.h"

#include "engine/scene/schema/Schema.h"
#include "framework/core/GameCore.h"
#include "framework/events/EconomyEvents.h"
#include "framework/events/EventMgr.h"
#include "player/loot/LootMgr.h"
#include "player/rewards/UIReward_Receive.h"

void UIMain_Offer::Describe(Engine::Schema<UIMain_Offer>& schema) {
    schema.Extends<UIView>();
    schema.Required("txtName", &UIMain_Offer::txtName);
    schema.Required("txtSale", &UIMain_Offer::txtSale);
    schema.Required("txtTime", &UIMain_Offer::txtTime);
    schema.Required("txtXValue", &UIMain_Offer::txtXValue);
    schema.Required("txtLimit", &UIMain_Offer::txtLimit);
    schema.Required("player", &UIMain_Offer::player);
    schema.Required("rootContent", &UIMain_Offer::m_RootContent);
    schema.Required("itemSet", &UIMain_Offer::m_ItemSet);
    schema.Operation("OnClick_Buy", &UIMain_Offer::OnClick_Buy);
}

void UIMain_Offer::OnShow(Core::ViewCallback callBack, const Core::ViewParameters& parameters) {
    UIView::OnShow(std::move(callBack), parameters);
    m_Offer.SetId(parameters.Get<int>(0));
    // Fills in the time without waiting for the first tick, and doubles as the check whether the
    // offer has ended.
    OnTimeReach(0);
    // A card or the icon can still be tapped for up to a second after the offer's end, and then that has closed it.
    if (GetObject().IsActive()) {
        m_Offer.StartTimer({this, &UIMain_Offer::OnTimeReach});
        LoadUI();
    }
}

void UIMain_Offer::OnHide() {
    m_Offer.CancelTimer();
    Reset();
    UIView::OnHide();
}

void UIMain_Offer::OnTimeReach(int /*tick*/) {
    if (m_Offer.IsRunning()) {
        txtTime->SetText(m_Offer.EndsInText());
    } else {
        CloseUI();
    }
}

void UIMain_Offer::LoadUI() {
    txtName->SetText(m_Offer.NameText());
    txtXValue->SetText(m_Offer.ValueText());
    txtSale->SetText(m_Offer.SaleText());
    txtLimit->SetText(m_Offer.LimitText());
    items = m_Offer.CreateSlots(*m_ItemSet, *m_RootContent);
    // The video is found by the offer's id: offer 3 plays "Offer_3".
    player->Play(Engine::Format("Offer_{0}", m_Offer.Id()), true);
}

void UIMain_Offer::Reset() {
    // The exchange leaves the member empty before the slots are destroyed, so a second Reset finds
    // none to destroy again.
    for (const Engine::Ref<UIItemSlot>& slot : std::exchange(items, {})) {
        // It lingers until the frame's end, and the pop-up may be shown again before that.
        slot->SetActive(false);
        Engine::Destroy(slot->GetObject());
    }
    player->Stop();
}

void UIMain_Offer::OnClick_Buy() {
    // The count rises before the event is fired, because the card and the icon read the save when
    // they hear of it. With a limit of 1, the card then finds 1 of 1 and turns grey.
    ++m_Offer.Save().Buy;
    OpenUI<UIReward_Receive>(nullptr, {GameCore::Loot().Grant(m_Offer.Data().LootParams), true});
    GameCore::Event().Fire(this, BuyOfferEventArgs::Create(m_Offer.Id()));
    CloseUI();
}
