/*
 * Creates a card for each running offer and fits the section's height to the cards still showing.
 * Cards report their end through HidePack, and the section hides after the last.
 */
#include "ui/menu/offers/UIMain_ShopOffer.h"

#include "engine/scene/schema/Schema.h"
#include "player/save/GameData.h"

void UIMain_ShopOffer::Describe(Engine::Schema<UIMain_ShopOffer>& schema) {
    schema.Required("prb", &UIMain_ShopOffer::prb);
    schema.Required("content", &UIMain_ShopOffer::content);
    schema.Required("rect", &UIMain_ShopOffer::rect);
}

void UIMain_ShopOffer::OnStart() {
    const std::vector<OfferSave*> running = GameData::S()->Offers.GetAllRunTime();
    // Set before the loop, because a card whose offer has just ended calls HidePack from within
    // Set.
    count = static_cast<int>(running.size());
    for (const OfferSave* offer : running) {
        Engine::Instantiate(prb, {.parent = &content->GetObject()}).Set(*this, offer->Id);
    }
    LoadSize();
}

void UIMain_ShopOffer::HidePack() {
    --count;
    LoadSize();
}

void UIMain_ShopOffer::LoadSize() const {
    if (count <= 0) {
        GetObject().SetActive(false);
        return;
    }
    // Spacing lies only between cards: 3 cards of 200 with a spacing of 20 need 3 * 220 - 20 =
    // 640.
    const float pitch = prb->RequireComponent<Engine::Widget>().Size().y + content->Spacing();
    rect->SetHeight(static_cast<float>(count) * pitch - content->Spacing());
}
