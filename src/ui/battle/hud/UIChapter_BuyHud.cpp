/*
 * Prices the next tower, shows whether the wood covers it, and handles the purchase. The price is
 * recalculated when the purchase count or the cost reduction changes, whereas a change of wood
 * refreshes just the sprites. A press checks wood first and then room in storage, and pays only
 * when both suffice. Paying raises the purchase count, which leads back to a new price through the
 * listener set up at the start.
 */
#include "ui/battle/hud/UIChapter_BuyHud.h"

#include "battle/TowerPrices.h"
#include "framework/core/GameCore.h"
#include "framework/events/TowerEvents.h"
#include "framework/widgets/UIToast_Message.h"

using Core::UIToast_Message;

void UIChapter_BuyHud::Describe(Engine::Schema<UIChapter_BuyHud>& schema) {
    schema.Required("tmpCost", &UIChapter_BuyHud::m_TmpCost);
    schema.Required("imgBtn", &UIChapter_BuyHud::m_ImgBtn);
    schema.Required("spriteBtnOn", &UIChapter_BuyHud::m_SpriteBtnOn);
    schema.Required("spriteBtnOff", &UIChapter_BuyHud::m_SpriteBtnOff);
    schema.Required("imgIcon", &UIChapter_BuyHud::m_ImgIcon);
    schema.Required("spriteIconOn", &UIChapter_BuyHud::m_SpriteIconOn);
    schema.Required("spriteIconOff", &UIChapter_BuyHud::m_SpriteIconOff);
    schema.Required("imgCost", &UIChapter_BuyHud::m_ImgCost);
    schema.Required("spriteCostOn", &UIChapter_BuyHud::m_SpriteCostOn);
    schema.Required("spriteCostOff", &UIChapter_BuyHud::m_SpriteCostOff);
    schema.Required("buyCost", &UIChapter_BuyHud::m_BuyCost);
    schema.Required("woodAmount", &UIChapter_BuyHud::m_WoodAmount);
    schema.Required("towerAvgCostBuy", &UIChapter_BuyHud::m_TowerAvgCostBuy);
    schema.Required("towerCostMultiplier", &UIChapter_BuyHud::m_TowerCostMultiplier);
    schema.Required("towerCostReduction", &UIChapter_BuyHud::m_TowerCostReduction);
    schema.Required("towerBuyCount", &UIChapter_BuyHud::m_TowerBuyCount);
    schema.Required("towerMax", &UIChapter_BuyHud::m_TowerMax);
    schema.Required("isMainNodeAvailable", &UIChapter_BuyHud::m_IsMainNodeAvailable);
    schema.Required("isQueueNodeAvailable", &UIChapter_BuyHud::m_IsQueueNodeAvailable);
    schema.Required("storageTower", &UIChapter_BuyHud::m_StorageTower);
    schema.Operation("OnClickBuy", &UIChapter_BuyHud::OnClickBuy);
}

void UIChapter_BuyHud::OnStart() {
    m_WoodAmount->AddListener({this, &UIChapter_BuyHud::UpdateSprites});
    m_TowerBuyCount->AddListener({this, &UIChapter_BuyHud::UpdatePrice});
    m_TowerCostReduction->AddListener({this, &UIChapter_BuyHud::UpdatePrice});
    // Nothing has changed yet, so this runs the count's listener by hand to get the first price.
    // The listeners must be in place before it.
    m_TowerBuyCount->Notify();
}

void UIChapter_BuyHud::UpdatePrice() {
    const auto listed = static_cast<float>(FormulaHelper::GetWoodBuyBuilding(
        m_TowerAvgCostBuy->Value(), m_TowerBuyCount->Value(), m_TowerCostMultiplier->Value()));
    // The reduction is a signed share that is added: a listed price of 50 at -0.2 gives 50 - 10 =
    // 40. Rounding before storing keeps the price charged equal to the whole number on the label.
    const int price = Engine::RoundToInt(listed + m_TowerCostReduction->Value() * listed);
    m_BuyCost->SetValue(static_cast<float>(price));
    m_TmpCost->SetFormat("{0}", price);
    // Must follow the write to m_BuyCost, which the affordability check reads.
    UpdateSprites();
}

void UIChapter_BuyHud::UpdateSprites() {
    const bool isOn = IsAffordable();
    m_ImgBtn->SetSprite(isOn ? m_SpriteBtnOn : m_SpriteBtnOff);
    m_ImgIcon->SetSprite(isOn ? m_SpriteIconOn : m_SpriteIconOff);
    m_ImgCost->SetSprite(isOn ? m_SpriteCostOn : m_SpriteCostOff);
}

void UIChapter_BuyHud::OnClickBuy() {
    Core::EventMgr& events = GameCore::Event();
    if (!IsAffordable()) {
        UIToast_Message::ShowTerm("General/Not Enough Wood");
        events.Fire(this, BuyTowerNeedWoodEventArgs::Create());
        return;
    }
    // This case announces the queue but does not return: the purchase still goes on to the storage
    // check below.
    if (!m_IsMainNodeAvailable->Value() && m_IsQueueNodeAvailable->Value()) {
        UIToast_Message::ShowTerm("General/Building has moved to the queue");
        events.Fire(this, BuyTowerNeedQueueEventArgs::Create());
    }
    if (m_StorageTower->Count() < m_TowerMax->Value()) {
        // Payment comes before the success event, so its handlers find the wood spent and the
        // count raised.
        Pay();
        events.FireNow<BuyTowerSuccessEventArgs>(this);
    } else {
        UIToast_Message::ShowTerm("General/Queue fulled, please sell or merge the building");
        events.Fire(this, BuyTowerFulledEventArgs::Create());
    }
}

void UIChapter_BuyHud::Pay() {
    // Wood goes first, while m_BuyCost is still the price that was shown. Raising the count
    // recalculates it, and the player would then be charged for the tower after this one.
    m_WoodAmount->SetValue(m_WoodAmount->Value() - m_BuyCost->Value());
    m_TowerBuyCount->SetValue(m_TowerBuyCount->Value() + 1);
}
