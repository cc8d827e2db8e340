#pragma once

#include "framework/events/EconomyEvents.h"
#include "framework/events/EventMgr.h"
#include "ui/menu/offers/ShownOffer.h"

/// The home screen's icon for the first offer that can be taken. Each time it is enabled it unlocks the offers that
/// are due, and opens its offer if that has never opened by itself: after the menu's news, in its turn.
class UIMain_IconOffer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<UIMain_IconOffer>& schema);

    void OnClick();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { m_Offer.CancelTimer(); }
    void OnDestroy() override;

    /// Unless the icon has gone meanwhile, has moved on to another offer, or that offer has opened once.
    void ShowFirstTime(int id);

    void OnTimeReach(int tick);
    void OnBuyOfferHandler(const BuyOfferEventArgs& event);

    /// Moves on to the first offer that can be taken. Without one it hides and answers false.
    bool ReLoad();
    void SetupView() const;

    /// All that is seen of the icon.
    Engine::Ref<Engine::Object> contentObj;
    Engine::Ref<Engine::Text> txtSale;
    Engine::Ref<Engine::Text> txtTime;

    Engine::Ref<Core::EventMgr> m_Event;
    ShownOffer m_Offer;
};
