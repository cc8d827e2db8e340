/*
 * Follows one available offer at a time and moves on when that one ends or is bought. ReLoad is
 * the centre: it stops the countdown, hides the icon, asks the save for an offer and starts again
 * if there is one. Enabling also queues the offer's first opening behind the menu's news, and the
 * save's FirstShow flag keeps that to one time.
 */
#include "ui/menu/offers/UIMain_IconOffer.h"

#include "engine/scene/schema/Schema.h"
#include "framework/core/GameCore.h"
#include "framework/hosts/MainScene.h"
#include "framework/text/DateTimeExtension.h"
#include "player/save/GameData.h"
#include "ui/menu/offers/UIMain_Offer.h"

void UIMain_IconOffer::Describe(Engine::Schema<UIMain_IconOffer>& schema) {
    schema.Required("contentObj", &UIMain_IconOffer::contentObj);
    schema.Required("txtSale", &UIMain_IconOffer::txtSale);
    schema.Required("txtTime", &UIMain_IconOffer::txtTime);
    schema.Operation("OnClick", &UIMain_IconOffer::OnClick);
}

void UIMain_IconOffer::OnEnable() {
    // Unlocking comes before ReLoad, so that an offer that has just become due can be found in the
    // same pass.
    GameData::S()->Offers.CheckUnlockInChapter();
    if (!ReLoad()) {
        return;
    }
    OnTimeReach(0);
    if (!m_Offer.Save().FirstShow) {
        // An opening queued at an earlier enabling may come when the icon has moved on to another offer.
        MainScene::AfterNews({this, [this, id = m_Offer.Id()] { ShowFirstTime(id); }});
    }
}

void UIMain_IconOffer::ShowFirstTime(int id) {
    // The exchange stands last because it sets the flag: if an earlier test fails, the offer keeps
    // its first opening for another time. The content is tested too, since m_Offer keeps its old
    // id when no offer is left.
    if (IsActiveAndEnabled() && contentObj->IsActive() && m_Offer.Id() == id &&
        !std::exchange(m_Offer.Save().FirstShow, true)) {
        OnClick();
    }
}

void UIMain_IconOffer::OnStart() {
    m_Event = GameCore::Event();
    m_Event->Subscribe(this, &UIMain_IconOffer::OnBuyOfferHandler);
}

void UIMain_IconOffer::OnDestroy() {
    if (m_Event) {
        m_Event->Unsubscribe(this, &UIMain_IconOffer::OnBuyOfferHandler);
    }
}

void UIMain_IconOffer::OnTimeReach(int /*tick*/) {
    if (m_Offer.IsRunning()) {
        txtTime->SetText(DateTimeExtension::ToTimeFormat(m_Offer.DiffTime()));
    } else {
        ReLoad();
    }
}

void UIMain_IconOffer::OnBuyOfferHandler(const BuyOfferEventArgs& event) {
    // An icon that never had an offer still holds the id -1, which must not match an event.
    if (event.id != -1 && event.id == m_Offer.Id()) {
        ReLoad();
    }
}

bool UIMain_IconOffer::ReLoad() {
    // Stopping and hiding come first, so the icon is already in its empty state if no offer is
    // found.
    m_Offer.CancelTimer();
    contentObj->SetActive(false);
    const std::optional<int> id = GameData::S()->Offers.FindId();
    if (id) {
        m_Offer.SetId(*id);
        m_Offer.StartTimer({this, &UIMain_IconOffer::OnTimeReach});
        SetupView();
    }
    return id.has_value();
}

void UIMain_IconOffer::SetupView() const {
    txtSale->SetText(m_Offer.SaleText());
    contentObj->SetActive(true);
}

void UIMain_IconOffer::OnClick() {
    GameCore::UI().Show<UIMain_Offer>(nullptr, {m_Offer.Id()});
}
