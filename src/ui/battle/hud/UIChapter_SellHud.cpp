/*
 * Quotes a sale when a tower is picked up and pays that quote when it is dropped on the sell zone.
 * The two steps share m_SellCost, so selection has to come before the sale.
 */
#include "ui/battle/hud/UIChapter_SellHud.h"

#include "battle/TowerPrices.h"
#include "battle/towers/Tower.h"
#include "framework/core/GameCore.h"
#include "framework/events/TowerEvents.h"

void UIChapter_SellHud::Describe(Engine::Schema<UIChapter_SellHud>& schema) {
    schema.Required("tmpCost", &UIChapter_SellHud::m_TmpCost);
    schema.Required("imgPlacement", &UIChapter_SellHud::m_ImgPlacement);
    schema.Required("spriteOn", &UIChapter_SellHud::m_SpriteOn);
    schema.Required("spriteOff", &UIChapter_SellHud::m_SpriteOff);
    schema.Required("woodAmount", &UIChapter_SellHud::m_WoodAmount);
    schema.Required("buyCost", &UIChapter_SellHud::m_BuyCost);
    schema.Required("sellCost", &UIChapter_SellHud::m_SellCost);
    schema.Operation("OnSellSuccessEventHandler", &UIChapter_SellHud::OnSellSuccessEventHandler);
}

void UIChapter_SellHud::OnStart() {
    GameCore::Event().Subscribe(this, &UIChapter_SellHud::OnSelectedTower);
    GameCore::Event().Subscribe(this, &UIChapter_SellHud::OnDeselectedTower);
}

void UIChapter_SellHud::OnSelectedTower(const SelectedTowerEventArgs& selected) {
    m_ImgPlacement->SetSprite(m_SpriteOn);
    // Fixed at pick-up from the buy price of that moment and the tower's id; a later change of the
    // buy price does not alter the quote.
    m_SellCost->SetValue(Calculator::TowerSellCost(m_BuyCost->Value(), selected.Tower->Id()));
    m_TmpCost->SetFormat("+{0}", m_SellCost->Value());
}

void UIChapter_SellHud::OnDeselectedTower(const DeselectedTowerEventArgs&) {
    // The quote is left in place, so a deselection that arrives ahead of the sale does not lose
    // the payout.
    m_ImgPlacement->SetSprite(m_SpriteOff);
}

void UIChapter_SellHud::OnSellSuccessEventHandler(Engine::Object& dropped) {
    m_WoodAmount->SetValue(m_WoodAmount->Value() + m_SellCost->Value());
    // The dropped object must carry an Actor, as the lookup demands one.
    dropped.RequireComponent<Actor>().Destroy();
}
