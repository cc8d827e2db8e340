/*
 * Declares a button whose state lives mostly in shared variables that Describe binds. Averages,
 * multiplier, reduction and count go in, m_BuyCost comes out, and both the sprites and the payment
 * are taken from that result.
 */
#pragma once

#include "battle/shared/SOStorageTower.h"
#include "engine/scene/Variable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/hud/UIChapter_View.h"

/// The buy button: keeps the price of the next tower, and pays it on a press.
class UIChapter_BuyHud final : public UIChapter_View {
public:
    static void Describe(Engine::Schema<UIChapter_BuyHud>& schema);

    /// Refuses with a toast, and spends nothing, when wood or cells are short.
    void OnClickBuy();

private:
    void OnStart() override;

    // An exact match is enough: 40 wood buys a tower priced at 40.
    bool IsAffordable() const { return m_WoodAmount->Value() >= m_BuyCost->Value(); }
    void UpdatePrice();
    void UpdateSprites();
    void Pay();

    Engine::Ref<Engine::Text> m_TmpCost;
    Engine::Ref<Engine::Image> m_ImgBtn;
    const Engine::Sprite* m_SpriteBtnOn = nullptr;
    const Engine::Sprite* m_SpriteBtnOff = nullptr;
    Engine::Ref<Engine::Image> m_ImgIcon;
    const Engine::Sprite* m_SpriteIconOn = nullptr;
    const Engine::Sprite* m_SpriteIconOff = nullptr;
    Engine::Ref<Engine::Image> m_ImgCost;
    const Engine::Sprite* m_SpriteCostOn = nullptr;
    const Engine::Sprite* m_SpriteCostOff = nullptr;

    // Written by UpdatePrice alone within this class; the rest of it reads the price from here and
    // does not work it out again.
    Engine::Variable<float>* m_BuyCost = nullptr;
    Engine::Variable<float>* m_WoodAmount = nullptr;
    Engine::Variable<float>* m_TowerAvgCostBuy = nullptr;
    Engine::Variable<float>* m_TowerCostMultiplier = nullptr;
    // A signed share of the listed price, so a negative value makes towers cheaper.
    Engine::Variable<float>* m_TowerCostReduction = nullptr;
    Engine::Variable<int>* m_TowerBuyCount = nullptr;
    Engine::Variable<int>* m_TowerMax = nullptr;
    // These two choose whether the queue message appears. They do not decide whether a purchase is
    // allowed; the storage count against m_TowerMax does.
    Engine::Variable<bool>* m_IsMainNodeAvailable = nullptr;
    Engine::Variable<bool>* m_IsQueueNodeAvailable = nullptr;
    SOStorageTower* m_StorageTower = nullptr;
};
